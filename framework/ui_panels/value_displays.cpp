/*
 * Shows blackboard values on labels, sliders, images and canvas groups. Each display looks its
 * variable up when it is entered, started or prepared, draws once, and then redraws on
 * notifications. Four of the five subscribe to the variable itself; SetIntTextFromBlackboard
 * listens to a separate signal instead. Each one keeps hold of what it subscribed to, so that
 * teardown removes the handler from that same object and no notification reaches a dead display.
 */
#include "framework/ui_panels/value_displays.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "framework/blackboards/global_blackboard_keeper.h"

namespace kestrun {

// --- OnChangeStringSetText

void OnChangeStringSetText::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // Resolves the field against this component's blackboard; the Variable read on the next line
    // is the result of this call.
    _textString.Get(VariableBlackboard());
    // Kept apart from the field, so that OnAnyExit unsubscribes from this very variable even if
    // the field has been resolved to another one meanwhile.
    subscribed_ = _textString.Variable;
    if (subscribed_ != nullptr)
        subscribed_->onVariableValueChanged().Subscribe({this, &OnChangeStringSetText::OnChanged});
    // The subscription reports later changes only, so the present value is drawn here. This also
    // runs when no variable was found, and the label then gets whatever the field's Value returns.
    Show();
}

void OnChangeStringSetText::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (subscribed_ != nullptr)
        subscribed_->onVariableValueChanged().Unsubscribe({this, &OnChangeStringSetText::OnChanged});
    // Releases the variable and makes a second exit without an enter do nothing.
    subscribed_ = nullptr;
}

// The label is set again from the field, not from the notification.
void OnChangeStringSetText::OnChanged(std::string value) {
    (void)value;
    Show();
}

void OnChangeStringSetText::Show() {
    if (engine::TextLabel* label = _text.get()) label->text = _textString.Value();
}

void OnChangeStringSetText::Describe(engine::TypeBuilder<OnChangeStringSetText>& t) {
    using engine::FieldAccess;
    // The subscribed variable is left out, as it is found anew on each enter.
    t.Base<MonoStateComponent>()
        .Field<&OnChangeStringSetText::_textString>("_textString", FieldAccess::Private)
        .Field<&OnChangeStringSetText::_text>("_text", FieldAccess::Private);
}

} // namespace kestrun

namespace kestrun {

namespace {

// Lets the error message below be built when the blackboard key or the variable key is itself
// missing.
std::string TextOf(const engine::Object* object) { return object == nullptr ? std::string("null") : object->ToString(); }

} // namespace

// --- GameModeActorValueSliderDisplay

void GameModeActorValueSliderDisplay::SetGlobalActor(BlackboardKey* blackboard, ActorCVK* key) {
    // From the next OnGameModeStart on, the actor is looked up through these keys, and the result
    // replaces any actor assigned directly.
    _useGlobalBlackboard = true;
    _blackboardKey = blackboard;
    _actorCVK = key;
}

void GameModeActorValueSliderDisplay::SetKeys(floatCVK* current, floatCVK* max, floatCVK* min) {
    // The keys are turned into variables in OnGameModeStart. Setting them later changes nothing on
    // screen until the next start.
    _currentCVK = current;
    _maxCVK = max;
    _minCVK = min;
}

void GameModeActorValueSliderDisplay::SetLerp(bool on, float speed) {
    // The speed is a rate per second of unscaled time; OnAnyChange turns it into a share of the
    // remaining distance.
    _lerpToValue = on;
    _lerpSpeed = speed;
}

void GameModeActorValueSliderDisplay::ShowOn(engine::Slider* slider) {
    // The last ShowOn call wins. An earlier target stays referenced but is no longer updated,
    // because Show looks at the mode alone.
    _mode = Mode::Slider;
    _slider = slider;
}

void GameModeActorValueSliderDisplay::ShowOn(engine::Image* image) {
    _mode = Mode::ImageFill;
    _image = image;
}

void GameModeActorValueSliderDisplay::ShowOn(engine::CanvasGroup* group) {
    _mode = Mode::CanvasGroup;
    _canvasGroup = group;
}

void GameModeActorValueSliderDisplay::OnGameModeStart(bool wasRunning) {
    ZidazizGameModeBehaviour::OnGameModeStart(wasRunning);
    if (_useGlobalBlackboard) {
        auto held = _actorCVK.get() == nullptr ? nullptr : _actorCVK->GetGlobal(_blackboardKey.get());
        // The stored value may be some other kind of object, hence the dynamic_cast. A failed
        // lookup and a wrong type both leave the actor null and end in the error below.
        _actor = held == nullptr ? nullptr : dynamic_cast<Actor*>(held->Value().get());
    }
    Actor* actor = _actor.get();
    IVariableBlackboard* blackboard = actor == nullptr ? nullptr : actor->VariableBlackboard();
    if (blackboard == nullptr) {
        engine::Debug::LogError("Value display " + name() + " has no actor blackboard to read", this);
        return;
    }
    // Has to come before the three variables are overwritten: afterwards the old ones could no
    // longer be reached, and their handlers would stay subscribed after a second start.
    Unsubscribe();
    // Each key is optional. A missing one leaves its variable null, which Percentage reads as 0,
    // so a display without a minimum key measures from zero.
    _current = _currentCVK.get() == nullptr ? nullptr : _currentCVK->Get(blackboard);
    _max = _maxCVK.get() == nullptr ? nullptr : _maxCVK->Get(blackboard);
    _min = _minCVK.get() == nullptr ? nullptr : _minCVK->Get(blackboard);
    for (const auto& variable : {_current, _max, _min})
        if (variable != nullptr) variable->onVariableValueChanged().Subscribe({this, &GameModeActorValueSliderDisplay::OnAnyChange});
    // Starts the lerp at its own target, so the first draw shows the true value instead of easing
    // up from an old one. With 30 in a range of 0 to 120, both are 0.25 and the step adds nothing.
    _currentLerpPercentage = Percentage();
    OnAnyChange(0.0f);
}

// An empty range (max = min, zero or not) is full, or empty when inverted;
// a missing variable reads 0.
float GameModeActorValueSliderDisplay::Percentage() const {
    const float current = _current == nullptr ? 0.0f : _current->Value();
    const float max = _max == nullptr ? 0.0f : _max->Value();
    const float min = _min == nullptr ? 0.0f : _min->Value();
    // The equality test also keeps the division away from zero. With current 30, min 20 and max
    // 120 the result is 10 / 100 = 0.1, or 0.9 when inverted. The result is not limited to 0..1: a
    // current of 130 in the same range gives 1.1.
    const float p = max == min ? 1.0f : (current - min) / (max - min);
    return _inverse ? 1.0f - p : p;
}

// The lerp moves only when a variable changes: there is no frame update.
void GameModeActorValueSliderDisplay::OnAnyChange(float ignored) {
    (void)ignored;
    _lerpTarget = Percentage();
    float shown = _lerpTarget;
    if (_lerpToValue) {
        // The clamp keeps a long frame from overshooting the target and a negative speed from
        // moving away from it. At speed 5 and a frame of 0.02 s the step is 0.1, so a shown 0.2
        // with target 1.0 becomes 0.2 + 0.8 * 0.1 = 0.28. Unscaled time keeps the step independent
        // of the game's time scale.
        const float step = std::clamp(_lerpSpeed * engine::Time::unscaledDeltaTime(), 0.0f, 1.0f);
        shown = _currentLerpPercentage + (_lerpTarget - _currentLerpPercentage) * step;
        // The next change continues from the value on screen, not from the last target.
        _currentLerpPercentage = shown;
    }
    Show(shown);
}

// Receives the share computed by Percentage, not the variable's raw value. A target that is
// missing for the current mode is skipped silently.
void GameModeActorValueSliderDisplay::Show(float value) {
    switch (_mode) {
    case Mode::Slider:
        if (engine::Slider* slider = _slider.get()) slider->SetValue(value);
        break;
    case Mode::ImageFill:
        if (engine::Image* image = _image.get()) image->SetFillAmount(value);
        break;
    case Mode::CanvasGroup:
        if (engine::CanvasGroup* group = _canvasGroup.get()) group->SetAlpha(value);
        break;
    }
}

void GameModeActorValueSliderDisplay::OnGameModeFinalize(bool wasFinalized) {
    ZidazizGameModeBehaviour::OnGameModeFinalize(wasFinalized);
    // Stops redraws once the game mode is finalized; the last drawn value stays on the target.
    Unsubscribe();
}

// The actor's variables may outlive a display destroyed before finalize.
void GameModeActorValueSliderDisplay::OnDestroy(bool applicationQuitting) {
    ZidazizGameModeBehaviour::OnDestroy(applicationQuitting);
    Unsubscribe();
}

void GameModeActorValueSliderDisplay::Unsubscribe() {
    // The variables are not cleared, so finalize followed by destroy runs this twice on the same
    // ones. It therefore relies on Unsubscribe accepting a handler that is already gone.
    for (const auto& variable : {_current, _max, _min})
        if (variable != nullptr)
            variable->onVariableValueChanged().Unsubscribe({this, &GameModeActorValueSliderDisplay::OnAnyChange});
}

void GameModeActorValueSliderDisplay::Describe(engine::TypeBuilder<GameModeActorValueSliderDisplay>& t) {
    using engine::FieldAccess;
    using D = GameModeActorValueSliderDisplay;
    // Settings only: the resolved variables and the lerp's progress are rebuilt at each start and
    // are not described.
    t.Base<ZidazizGameModeBehaviour>()
        .Field<&D::_useGlobalBlackboard>("_useGlobalBlackboard", FieldAccess::Private)
        .Field<&D::_blackboardKey>("_blackboardKey", FieldAccess::Private)
        .Field<&D::_actorCVK>("_actorCVK", FieldAccess::Private)
        .Field<&D::_inverse>("_inverse", FieldAccess::Private)
        .Field<&D::_lerpToValue>("_lerpToValue", FieldAccess::Private)
        .Field<&D::_lerpSpeed>("_lerpSpeed", FieldAccess::Private)
        .Field<&D::_actor>("_actor", FieldAccess::Private)
        .Field<&D::_currentCVK>("_currentCVK", FieldAccess::Private)
        .Field<&D::_maxCVK>("_maxCVK", FieldAccess::Private)
        .Field<&D::_minCVK>("_minCVK", FieldAccess::Private)
        .Field<&D::_mode>("_mode", FieldAccess::Private)
        .Field<&D::_slider>("_slider", FieldAccess::Private)
        .Field<&D::_image>("_image", FieldAccess::Private)
        .Field<&D::_canvasGroup>("_canvasGroup", FieldAccess::Private);
}

// --- GameModeBlackboardValueText

void GameModeBlackboardValueText::Configure(BlackboardKey* blackboard, CustomVariableKey<>* key, std::string prefix,
                                            std::string suffix, engine::TextLabel* text) {
    // Stores the settings without touching the label; they are used from the next OnGameModeStart
    // on, so call this first.
    _blackboardKey = blackboard;
    _variableKey = key;
    _prefix = std::move(prefix);
    _suffix = std::move(suffix);
    _text = text;
}

void GameModeBlackboardValueText::OnGameModeStart(bool wasRunning) {
    ZidazizGameModeBehaviour::OnGameModeStart(wasRunning);
    IVariableBlackboard* global = GlobalBlackboardKeeper::Get(_blackboardKey.get());
    const CustomVariableKey<>* key = _variableKey.get();
    // The order matters: the null checks guard the calls after them, and the boxed variable is
    // requested only once the key is known to be there. A failure returns before any state
    // changes, so an earlier registration remains intact.
    if (global == nullptr || key == nullptr || !global->HasKey(*key, true) || global->GetBoxed(*key) == nullptr) {
        engine::Debug::LogError("bb " + TextOf(_blackboardKey.get()) +
                                " is not contained in global bb's or bb does not contain the key " + TextOf(key));
        return;
    }
    // On a repeated start the handler must leave the old variable before the pointer is replaced,
    // or it could not be removed later.
    if (_isRegistered) _displayedVariable->onVariableChanged().Unsubscribe({this, &GameModeBlackboardValueText::UpdateText});
    // The boxed form carries no value type, which lets this one display show a variable of any
    // type through its text form.
    _displayedVariable = global->GetBoxed(*key);
    _displayedVariable->onVariableChanged().Subscribe({this, &GameModeBlackboardValueText::UpdateText});
    _isRegistered = true;
    UpdateText(_displayedVariable.get());
}

void GameModeBlackboardValueText::UpdateText(IVariable<>* changed) {
    (void)changed;
    // Reads the stored variable and not the argument. A prefix of "HP " and a value of 12 with an
    // empty suffix give "HP 12".
    if (engine::TextLabel* label = _text.get(); label != nullptr && _displayedVariable != nullptr)
        label->text = _prefix + _displayedVariable->BoxedValue().ToString() + _suffix;
}

void GameModeBlackboardValueText::OnValidDestroy() {
    ZidazizGameModeBehaviour::OnValidDestroy();
    // The flag is set only after a successful start, so a display that never found its variable
    // has nothing to remove, and the pointer below is not null.
    if (!_isRegistered) return;
    _displayedVariable->onVariableChanged().Unsubscribe({this, &GameModeBlackboardValueText::UpdateText});
    _isRegistered = false;
}

void GameModeBlackboardValueText::Describe(engine::TypeBuilder<GameModeBlackboardValueText>& t) {
    using engine::FieldAccess;
    using D = GameModeBlackboardValueText;
    t.Base<ZidazizGameModeBehaviour>()
        .Field<&D::_prefix>("_prefix", FieldAccess::Private)
        .Field<&D::_suffix>("_suffix", FieldAccess::Private)
        .Field<&D::_blackboardKey>("_blackboardKey", FieldAccess::Private)
        .Field<&D::_variableKey>("_variableKey", FieldAccess::Private)
        .Field<&D::_text>("_text", FieldAccess::Private);
}

// --- GameModeBlackboardIntText

void GameModeBlackboardIntText::Configure(BlackboardKey* blackboard, intCVK* key, int addition, std::string prefix,
                                          std::string suffix, engine::TextLabel* text) {
    // Takes effect at the next OnGameModeStart, except for the addition, the affixes and the
    // label, which UpdateText reads on each draw.
    _blackboardKey = blackboard;
    _variableKey = key;
    _addition = addition;
    _prefix = std::move(prefix);
    _suffix = std::move(suffix);
    _text = text;
}

// A missing blackboard is logged by the key's global lookup; nothing is shown.
void GameModeBlackboardIntText::OnGameModeStart(bool wasRunning) {
    ZidazizGameModeBehaviour::OnGameModeStart(wasRunning);
    const intCVK* key = _variableKey.get();
    auto variable = key == nullptr ? nullptr : key->GetGlobal(_blackboardKey.get());
    if (variable == nullptr) return;
    // As in the boxed display, the old variable is released before the new one takes its place.
    if (_isRegistered) _displayedVariable->onVariableValueChanged().Unsubscribe({this, &GameModeBlackboardIntText::UpdateText});
    _displayedVariable = variable;
    _displayedVariable->onVariableValueChanged().Subscribe({this, &GameModeBlackboardIntText::UpdateText});
    _isRegistered = true;
    // Draws the current value at once, since the handler only runs on later changes.
    UpdateText(_displayedVariable->Value());
}

void GameModeBlackboardIntText::UpdateText(int value) {
    // The addition affects the shown number alone, never the variable. A stored index of 0 with an
    // addition of 1 and the prefix "Level " reads "Level 1".
    if (engine::TextLabel* label = _text.get()) label->text = _prefix + std::to_string(value + _addition) + _suffix;
}

void GameModeBlackboardIntText::OnValidDestroy() {
    ZidazizGameModeBehaviour::OnValidDestroy();
    // Guards against a start that found no variable; clearing the flag afterwards makes a repeated
    // call harmless.
    if (!_isRegistered) return;
    _displayedVariable->onVariableValueChanged().Unsubscribe({this, &GameModeBlackboardIntText::UpdateText});
    _isRegistered = false;
}

void GameModeBlackboardIntText::Describe(engine::TypeBuilder<GameModeBlackboardIntText>& t) {
    using engine::FieldAccess;
    using D = GameModeBlackboardIntText;
    t.Base<ZidazizGameModeBehaviour>()
        .Field<&D::_prefix>("_prefix", FieldAccess::Private)
        .Field<&D::_suffix>("_suffix", FieldAccess::Private)
        .Field<&D::_blackboardKey>("_blackboardKey", FieldAccess::Private)
        .Field<&D::_variableKey>("_variableKey", FieldAccess::Private)
        .Field<&D::_addition>("_addition", FieldAccess::Private)
        .Field<&D::_text>("_text", FieldAccess::Private);
}

// --- SetIntTextFromBlackboard

void SetIntTextFromBlackboard::OnApplicationPrepare(bool wasPrepared) {
    ZidazizApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    variable = CVK.get() == nullptr ? nullptr : CVK->GetGlobal(BlackboardKey.get());
    // Draws before registering, so the label is filled without waiting for the first event.
    Refresh();
    // Registers once only: when preparation runs again, subscribed_ is already set and the handler
    // is not added a second time.
    if (EventSignalContainer<>* signal = EventSignal.get(); signal != nullptr && subscribed_.get() == nullptr) {
        subscribed_ = signal;
        signal->Register(Action<>(this, &SetIntTextFromBlackboard::Refresh));
    }
}

// The text follows the event, not the variable.
void SetIntTextFromBlackboard::Refresh() {
    // Retries the lookup while no variable has been found. If the blackboard appears only after
    // preparation, the next event finds it and fills the label; once found, the variable is kept.
    if (variable == nullptr && CVK.get() != nullptr) variable = CVK->GetGlobal(BlackboardKey.get());
    engine::TextLabel* label = Text.get();
    if (variable == nullptr || label == nullptr) return;
    label->text = Prefix + std::to_string(variable->Value()) + Suffix;
}

void SetIntTextFromBlackboard::OnValidDestroy() {
    ZidazizApplicationBehaviour::OnValidDestroy();
    // Unregisters from the remembered signal, not from EventSignal, which may have been reassigned
    // since.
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
