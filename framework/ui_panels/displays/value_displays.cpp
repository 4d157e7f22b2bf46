/*
 * Resolves the keys and fields of each display to live variables, subscribes to a change or an
 * event, and writes the result into a label, slider, image or canvas group. The game mode displays
 * do this at game mode start, the application display at application prepare and the state
 * component on enter. Each one also draws once right away when it has what it needs, and later
 * redraws come from the callbacks. What was subscribed is remembered in a member, because the same
 * variable or signal is needed again to unsubscribe at exit, finalize or destroy.
 */
#include "framework/ui_panels/displays/value_displays.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace kestrun {

// --- OnChangeStringSetText

void OnChangeStringSetText::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    textString_.Get(VariableBlackboard());
    // The variable is kept apart from the field, so exit unsubscribes from the very variable that
    // enter subscribed to, even if the field has been resolved again since.
    subscribed_ = textString_.Variable;
    // With no variable there is nothing to follow, but Show below still writes the field's value
    // once.
    if (subscribed_ != nullptr)
        subscribed_->onVariableValueChanged().Subscribe({this, &OnChangeStringSetText::OnChanged});
    Show();
}

void OnChangeStringSetText::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (subscribed_ != nullptr)
        subscribed_->onVariableValueChanged().Unsubscribe({this, &OnChangeStringSetText::OnChanged});
    // Gives up this component's share of the variable; a further exit without an enter then finds
    // nothing to unsubscribe.
    subscribed_ = nullptr;
}

// The label is set again from the field, not from the notification.
void OnChangeStringSetText::OnChanged(std::string value) {
    (void)value;
    Show();
}

void OnChangeStringSetText::Show() {
    if (engine::TextLabel* label = text_.get()) label->text = textString_.Value();
}

void OnChangeStringSetText::Describe(engine::TypeBuilder<OnChangeStringSetText>& t) {
    using engine::FieldAccess;
    // The registered names are strings of their own, so renaming a C++ member leaves them as they
    // are. The subscribed variable is not registered because every enter sets it anew.
    t.Base<MonoStateComponent>()
        .Field<&OnChangeStringSetText::textString_>("_textString", FieldAccess::Private)
        .Field<&OnChangeStringSetText::text_>("_text", FieldAccess::Private);
}

} // namespace kestrun

namespace kestrun {

namespace {

// Lets the error text below name a missing key as "null" instead of dereferencing it.
std::string TextOf(const engine::Object* object) { return object == nullptr ? std::string("null") : object->ToString(); }

} // namespace

// --- GameModeActorValueSliderDisplay

void GameModeActorValueSliderDisplay::SetGlobalActor(BlackboardKey* blackboard, ActorCVK* key) {
    // With this flag on, OnGameModeStart looks the actor up and overwrites whatever SetActor
    // stored.
    useGlobalBlackboard_ = true;
    blackboardKey_ = blackboard;
    actorCVK_ = key;
}

// The three parameters share one type, so the compiler does not notice a swapped max and min. The
// keys are resolved only in OnGameModeStart, so a later change waits for the next start.
void GameModeActorValueSliderDisplay::SetKeys(floatCVK* current, floatCVK* max, floatCVK* min) {
    currentCVK_ = current;
    maxCVK_ = max;
    minCVK_ = min;
}

// The speed is multiplied by the frame time in OnAnyChange, so a speed of 0 or below gives a step
// of 0 and the shown value stays where it is.
void GameModeActorValueSliderDisplay::SetLerp(bool on, float speed) {
    lerpToValue_ = on;
    lerpSpeed_ = speed;
}

// Choosing the overload also chooses the mode. Targets set earlier through the other overloads are
// kept, but Show writes only to the one that the mode names.
void GameModeActorValueSliderDisplay::ShowOn(engine::Slider* slider) {
    mode_ = Mode::Slider;
    slider_ = slider;
}

void GameModeActorValueSliderDisplay::ShowOn(engine::Image* image) {
    mode_ = Mode::ImageFill;
    image_ = image;
}

void GameModeActorValueSliderDisplay::ShowOn(engine::CanvasGroup* group) {
    mode_ = Mode::CanvasGroup;
    canvasGroup_ = group;
}

// Finds the actor, resolves the three keys on its blackboard and subscribes one callback to every
// variable found. Without a blackboard it logs an error and leaves before touching any
// subscription.
void GameModeActorValueSliderDisplay::OnGameModeStart(bool wasRunning) {
    ZidazizGameModeBehaviour::OnGameModeStart(wasRunning);
    if (useGlobalBlackboard_) {
        auto held = actorCVK_.get() == nullptr ? nullptr : actorCVK_->GetGlobal(blackboardKey_.get());
        // An object that is not an Actor casts to null and is then reported below just like a
        // missing actor.
        actor_ = held == nullptr ? nullptr : dynamic_cast<Actor*>(held->Value().get());
    }
    Actor* actor = actor_.get();
    IVariableBlackboard* blackboard = actor == nullptr ? nullptr : actor->VariableBlackboard();
    if (blackboard == nullptr) {
        engine::Debug::LogError("Value display " + name() + " has no actor blackboard to read", this);
        return;
    }
    // Must come before the three pointers are replaced, since Unsubscribe works through them.
    // Afterwards the old variables could no longer be reached and would keep calling this display.
    Unsubscribe();
    current_ = currentCVK_.get() == nullptr ? nullptr : currentCVK_->Get(blackboard);
    max_ = maxCVK_.get() == nullptr ? nullptr : maxCVK_->Get(blackboard);
    min_ = minCVK_.get() == nullptr ? nullptr : minCVK_->Get(blackboard);
    // One callback serves all three, because a change of the maximum or minimum moves the shown
    // share just as a change of the current value does.
    for (const auto& variable : {current_, max_, min_})
        if (variable != nullptr) variable->onVariableValueChanged().Subscribe({this, &GameModeActorValueSliderDisplay::OnAnyChange});
    // Starts the lerp at its own target, so the first draw shows the true value: target plus a
    // difference of 0 times any step is the target.
    currentLerpPercentage_ = Percentage();
    OnAnyChange(0.0f);
}

// An empty range (max = min, zero or not) is full, or empty when inverted;
// a missing variable reads 0.
float GameModeActorValueSliderDisplay::Percentage() const {
    const float current = current_ == nullptr ? 0.0f : current_->Value();
    const float max = max_ == nullptr ? 0.0f : max_->Value();
    const float min = min_ == nullptr ? 0.0f : min_->Value();
    // With current 20, min 10 and max 50 this gives 10 / 40 = 0.25, or 0.75 when inverted. Equal
    // bounds are caught first to avoid dividing by zero. The result is not clamped: a current of
    // 60 gives 1.25.
    const float p = max == min ? 1.0f : (current - min) / (max - min);
    return inverse_ ? 1.0f - p : p;
}

// The lerp moves only when a variable changes: there is no frame update.
void GameModeActorValueSliderDisplay::OnAnyChange(float ignored) {
    (void)ignored;
    // The notified value is not used, as it may belong to any of the three variables; the share is
    // worked out from all of them again.
    lerpTarget_ = Percentage();
    float shown = lerpTarget_;
    if (lerpToValue_) {
        // The clamp keeps a long frame from overshooting the target. At speed 10 a frame of 0.02 s
        // gives a step of 0.2, while one of 0.3 s would give 3 and is cut to 1.
        const float step = std::clamp(lerpSpeed_ * engine::Time::unscaledDeltaTime(), 0.0f, 1.0f);
        // Moves by a part of the remaining distance: from 0.5 towards 1.0 with a step of 0.2 the
        // display shows 0.6, which is stored as the start of the next move.
        shown = currentLerpPercentage_ + (lerpTarget_ - currentLerpPercentage_) * step;
        currentLerpPercentage_ = shown;
    }
    Show(shown);
}

// Writes to the one target chosen by the mode. If that target is missing nothing is drawn, even
// when another target is set.
void GameModeActorValueSliderDisplay::Show(float value) {
    switch (mode_) {
    case Mode::Slider:
        if (engine::Slider* slider = slider_.get()) slider->SetValue(value);
        break;
    case Mode::ImageFill:
        if (engine::Image* image = image_.get()) image->SetFillAmount(value);
        break;
    case Mode::CanvasGroup:
        if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetAlpha(value);
        break;
    }
}

void GameModeActorValueSliderDisplay::OnGameModeFinalize(bool wasFinalized) {
    ZidazizGameModeBehaviour::OnGameModeFinalize(wasFinalized);
    // The three pointers are kept, so a destroy after finalize goes through the same variables
    // again.
    Unsubscribe();
}

// The actor's variables may outlive a display destroyed before finalize.
void GameModeActorValueSliderDisplay::OnDestroy(bool applicationQuitting) {
    ZidazizGameModeBehaviour::OnDestroy(applicationQuitting);
    Unsubscribe();
}

void GameModeActorValueSliderDisplay::Unsubscribe() {
    for (const auto& variable : {current_, max_, min_})
        if (variable != nullptr)
            variable->onVariableValueChanged().Unsubscribe({this, &GameModeActorValueSliderDisplay::OnAnyChange});
}

void GameModeActorValueSliderDisplay::Describe(engine::TypeBuilder<GameModeActorValueSliderDisplay>& t) {
    using engine::FieldAccess;
    using D = GameModeActorValueSliderDisplay;
    // Registers the set-up only. The resolved variables and the lerp values are left out, as
    // OnGameModeStart works them out again.
    t.Base<ZidazizGameModeBehaviour>()
        .Field<&D::useGlobalBlackboard_>("_useGlobalBlackboard", FieldAccess::Private)
        .Field<&D::blackboardKey_>("_blackboardKey", FieldAccess::Private)
        .Field<&D::actorCVK_>("_actorCVK", FieldAccess::Private)
        .Field<&D::inverse_>("_inverse", FieldAccess::Private)
        .Field<&D::lerpToValue_>("_lerpToValue", FieldAccess::Private)
        .Field<&D::lerpSpeed_>("_lerpSpeed", FieldAccess::Private)
        .Field<&D::actor_>("_actor", FieldAccess::Private)
        .Field<&D::currentCVK_>("_currentCVK", FieldAccess::Private)
        .Field<&D::maxCVK_>("_maxCVK", FieldAccess::Private)
        .Field<&D::minCVK_>("_minCVK", FieldAccess::Private)
        .Field<&D::mode_>("_mode", FieldAccess::Private)
        .Field<&D::slider_>("_slider", FieldAccess::Private)
        .Field<&D::image_>("_image", FieldAccess::Private)
        .Field<&D::canvasGroup_>("_canvasGroup", FieldAccess::Private);
}

// --- GameModeBlackboardValueText

void GameModeBlackboardValueText::Configure(BlackboardKey* blackboard, CustomVariableKey<>* key, std::string prefix,
                                            std::string suffix, engine::TextLabel* text) {
    blackboardKey_ = blackboard;
    variableKey_ = key;
    prefix_ = std::move(prefix);
    suffix_ = std::move(suffix);
    text_ = text;
}

void GameModeBlackboardValueText::OnGameModeStart(bool wasRunning) {
    ZidazizGameModeBehaviour::OnGameModeStart(wasRunning);
    IVariableBlackboard* global = GlobalBlackboardKeeper::Get(blackboardKey_.get());
    const CustomVariableKey<>* key = variableKey_.get();
    // The order of the tests matters: the key is dereferenced only after both null checks. The
    // boxed variable is tested as well, so the code below can use it without asking again.
    if (global == nullptr || key == nullptr || !global->HasKey(*key, true) || global->GetBoxed(*key) == nullptr) {
        engine::Debug::LogError("bb " + TextOf(blackboardKey_.get()) +
                                " is not contained in global bb's or bb does not contain the key " + TextOf(key));
        return;
    }
    // The flag is true only while displayedVariable_ is set and subscribed, so no null check is
    // needed here. The old variable has to be released before the next line replaces it.
    if (isRegistered_) displayedVariable_->onVariableChanged().Unsubscribe({this, &GameModeBlackboardValueText::UpdateText});
    displayedVariable_ = global->GetBoxed(*key);
    displayedVariable_->onVariableChanged().Subscribe({this, &GameModeBlackboardValueText::UpdateText});
    isRegistered_ = true;
    UpdateText(displayedVariable_.get());
}

void GameModeBlackboardValueText::UpdateText(IVariable<>* changed) {
    (void)changed;
    // Reads the stored variable and not the argument, which lets the start and the notification
    // share one path. With prefix "Gold: ", a value of 5 and suffix " g" the label reads "Gold: 5
    // g".
    if (engine::TextLabel* label = text_.get(); label != nullptr && displayedVariable_ != nullptr)
        label->text = prefix_ + displayedVariable_->BoxedValue().ToString() + suffix_;
}

void GameModeBlackboardValueText::OnValidDestroy() {
    ZidazizGameModeBehaviour::OnValidDestroy();
    if (!isRegistered_) return;
    displayedVariable_->onVariableChanged().Unsubscribe({this, &GameModeBlackboardValueText::UpdateText});
    // Cleared so that a further call returns at the guard above and does not unsubscribe twice.
    isRegistered_ = false;
}

void GameModeBlackboardValueText::Describe(engine::TypeBuilder<GameModeBlackboardValueText>& t) {
    using engine::FieldAccess;
    using D = GameModeBlackboardValueText;
    t.Base<ZidazizGameModeBehaviour>()
        .Field<&D::prefix_>("_prefix", FieldAccess::Private)
        .Field<&D::suffix_>("_suffix", FieldAccess::Private)
        .Field<&D::blackboardKey_>("_blackboardKey", FieldAccess::Private)
        .Field<&D::variableKey_>("_variableKey", FieldAccess::Private)
        .Field<&D::text_>("_text", FieldAccess::Private);
}

// --- GameModeBlackboardIntText

void GameModeBlackboardIntText::Configure(BlackboardKey* blackboard, intCVK* key, int addition, std::string prefix,
                                          std::string suffix, engine::TextLabel* text) {
    blackboardKey_ = blackboard;
    variableKey_ = key;
    addition_ = addition;
    prefix_ = std::move(prefix);
    suffix_ = std::move(suffix);
    text_ = text;
}

// A missing blackboard is logged by the key's global lookup; nothing is shown.
void GameModeBlackboardIntText::OnGameModeStart(bool wasRunning) {
    ZidazizGameModeBehaviour::OnGameModeStart(wasRunning);
    const intCVK* key = variableKey_.get();
    // A missing key and a failed lookup both end as null and leave the label untouched.
    auto variable = key == nullptr ? nullptr : key->GetGlobal(blackboardKey_.get());
    if (variable == nullptr) return;
    // A repeated start would otherwise leave the former variable subscribed, and two variables
    // would write to one label.
    if (isRegistered_) displayedVariable_->onVariableValueChanged().Unsubscribe({this, &GameModeBlackboardIntText::UpdateText});
    displayedVariable_ = variable;
    displayedVariable_->onVariableValueChanged().Subscribe({this, &GameModeBlackboardIntText::UpdateText});
    isRegistered_ = true;
    UpdateText(displayedVariable_->Value());
}

void GameModeBlackboardIntText::UpdateText(int value) {
    // The addition changes only the text, never the variable: a stored 0 with addition 1 and
    // prefix "Level " is shown as "Level 1".
    if (engine::TextLabel* label = text_.get()) label->text = prefix_ + std::to_string(value + addition_) + suffix_;
}

void GameModeBlackboardIntText::OnValidDestroy() {
    ZidazizGameModeBehaviour::OnValidDestroy();
    if (!isRegistered_) return;
    displayedVariable_->onVariableValueChanged().Unsubscribe({this, &GameModeBlackboardIntText::UpdateText});
    isRegistered_ = false;
}

void GameModeBlackboardIntText::Describe(engine::TypeBuilder<GameModeBlackboardIntText>& t) {
    using engine::FieldAccess;
    using D = GameModeBlackboardIntText;
    t.Base<ZidazizGameModeBehaviour>()
        .Field<&D::prefix_>("_prefix", FieldAccess::Private)
        .Field<&D::suffix_>("_suffix", FieldAccess::Private)
        .Field<&D::blackboardKey_>("_blackboardKey", FieldAccess::Private)
        .Field<&D::variableKey_>("_variableKey", FieldAccess::Private)
        .Field<&D::addition_>("_addition", FieldAccess::Private)
        .Field<&D::text_>("_text", FieldAccess::Private);
}

// --- SetIntTextFromBlackboard

void SetIntTextFromBlackboard::OnApplicationPrepare(bool wasPrepared) {
    ZidazizApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    variable = CVK.get() == nullptr ? nullptr : CVK->GetGlobal(BlackboardKey.get());
    Refresh();
    // Registers only while nothing is registered yet, so a second prepare does not make Refresh
    // run twice for each event.
    if (EventSignalContainer<>* signal = EventSignal.get(); signal != nullptr && subscribed_.get() == nullptr) {
        subscribed_ = signal;
        signal->Register(Action<>(this, &SetIntTextFromBlackboard::Refresh));
    }
}

// The text follows the event, not the variable.
void SetIntTextFromBlackboard::Refresh() {
    // Tries the lookup again when the variable was not there at prepare, so a blackboard that
    // arrives later is picked up at the next event. Once found, the variable is kept.
    if (variable == nullptr && CVK.get() != nullptr) variable = CVK->GetGlobal(BlackboardKey.get());
    engine::TextLabel* label = Text.get();
    if (variable == nullptr || label == nullptr) return;
    label->text = Prefix + std::to_string(variable->Value()) + Suffix;
}

void SetIntTextFromBlackboard::OnValidDestroy() {
    ZidazizApplicationBehaviour::OnValidDestroy();
    // Uses the remembered signal and not EventSignal, which is public and may have been pointed
    // elsewhere since the registration.
    if (EventSignalContainer<>* signal = subscribed_.get())
        signal->Unregister(Action<>(this, &SetIntTextFromBlackboard::Refresh));
    subscribed_ = nullptr;
}

void SetIntTextFromBlackboard::Describe(engine::TypeBuilder<SetIntTextFromBlackboard>& t) {
    using S = SetIntTextFromBlackboard;
    t.Base<ZidazizApplicationBehaviour>()
        .Field<&S::EventSignal>("EventSignal")
        .Field<&S::BlackboardKey>("BlackboardKey")
        .Field<&S::CVK>("CVK")
        .Field<&S::Text>("Text")
        .Field<&S::Prefix>("Prefix")
        .Field<&S::Suffix>("Suffix");
}

} // namespace kestrun
