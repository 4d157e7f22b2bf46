/*
 * Drives a panel between Hidden, Showing, Visible and Hiding, from direct calls or from command
 * assets filtered by key. A show or hide first passes a guard that claims the transition, raises
 * the begin events and exits the resting state. Then a supplied state component takes over, or a
 * default does: a timed alpha fade for the normal form, a direct alpha write for the immediate
 * one. Normal and default paths end in CheckoutVisible or CheckoutHidden, which enter the resting
 * state, settle currentState_ and raise the closing events.
 */
#include "framework/ui_panels/panels/zidaziz_ui_panel.h"

#include <algorithm>

#include "engine/core/loop/time.h"
#include "framework/ui_panels/panels/panel_signal_set.h"
#include "framework/ui_panels/commands/ui_panel_command_keeper.h"

namespace kestrun {

namespace {

using CommandHandler = void (ZidazizUIPanel::*)(PanelCommandArg);
// SetSubscriptions pairs commands and handlers by index, so this order must match the commands
// array in SubscribeCommands. Swapping two entries here alone would make a hide command run a
// show.
constexpr CommandHandler kHandlers[4] = {&ZidazizUIPanel::OnGlobalShow, &ZidazizUIPanel::OnGlobalShowImmediate,
                                         &ZidazizUIPanel::OnGlobalHide, &ZidazizUIPanel::OnGlobalHideImmediate};

// Accepts an empty slot. The running test matters on a first show: a panel that starts as Hidden
// has not gone through CheckoutHidden, so its Hidden state may not be running and then must not be
// exited.
bool IsRunningState(MonoStateComponent* state) { return state != nullptr && state->IsRunning(); }

} // namespace

// The global events are static and outlive any single panel, so their subscribers stay until
// removed or cleared here. The events of individual panels are untouched.
void ZidazizUIPanel::ResetGlobalEvents() {
    onPanelBeginAppearGlobal.Clear();
    onPanelBeginHideGlobal.Clear();
    onPanelHiddenGlobal.Clear();
    onPanelVisibleGlobal.Clear();
}

MonoStateComponent* ZidazizUIPanel::StateAt(Slot slot) const {
    // The enum value is the index, so this table must follow the order of Slot: NormalShow is 4
    // and gives normalShow_. Slot::Count is a loop bound, not a valid argument.
    const engine::Ref<MonoStateComponent>* slots[] = {&initialize_, &beginning_,     &stopping_,
                                                      &immediateShow_, &normalShow_, &visible_,
                                                      &immediateHide_, &normalHide_, &hidden_};
    return slots[static_cast<int>(slot)]->get();
}

// The table repeats the order used in StateAt. Replace NormalShow or NormalHide while the panel is
// at rest, because the finish handlers look the slot up again.
void ZidazizUIPanel::SetState(Slot slot, MonoStateComponent* state) {
    engine::Ref<MonoStateComponent>* slots[] = {&initialize_, &beginning_,     &stopping_,
                                                &immediateShow_, &normalShow_, &visible_,
                                                &immediateHide_, &normalHide_, &hidden_};
    *slots[static_cast<int>(slot)] = state;
}

void ZidazizUIPanel::OnInitialize() {
    CustomMainBehaviour::OnInitialize();
    // The pool is asked for only when a state needs it.
    for (int i = 0; i < static_cast<int>(Slot::Count); ++i) {
        // An empty slot casts to null and is skipped, as is a state without this interface. The
        // IsInitialized test lets one component sit in two slots.
        auto* sub = dynamic_cast<IInitializedSubState*>(StateAt(static_cast<Slot>(i)));
        if (sub != nullptr && !sub->IsInitialized()) sub->Initialize(SOPool());
    }
    // Commands are subscribed before the Initialize state is checked out, so a command raised by
    // that state already reaches this panel.
    SubscribeCommands();
    SetBlocksRaycasts(false);
    if (MonoStateComponent* state = StateAt(Slot::Initialize)) state->CheckoutInstant(this);
}

void ZidazizUIPanel::OnBegin() {
    CustomMainBehaviour::OnBegin();
    if (MonoStateComponent* state = StateAt(Slot::Beginning)) state->CheckoutInstant(this);
}

void ZidazizUIPanel::OnStop() {
    CustomMainBehaviour::OnStop();
    if (MonoStateComponent* state = StateAt(Slot::Stopping)) state->CheckoutInstant(this);
}

void ZidazizUIPanel::OnBeingDestroyed() {
    CustomMainBehaviour::OnBeingDestroyed();
    // Subscribing happens in OnInitialize, so a panel destroyed before that has nothing to remove.
    if (IsInitialized()) UnsubscribeCommands();
}

void ZidazizUIPanel::SubscribeCommands() {
    PanelCommandSignalContainer* commands[4] = {
        ZidazizUIPanelCommandKeeper::AppearCommand(), ZidazizUIPanelCommandKeeper::ImmediateAppearCommand(),
        ZidazizUIPanelCommandKeeper::HideCommand(), ZidazizUIPanelCommandKeeper::ImmediateHideCommand()};
    // An absent command leaves an empty entry, which SetSubscriptions skips both when adding and
    // when removing.
    for (int i = 0; i < 4; ++i) subscribed_[i] = commands[i];
    SetSubscriptions(true, this, commands, kHandlers);
}

void ZidazizUIPanel::UnsubscribeCommands() {
    PanelCommandSignalContainer* commands[4] = {};
    for (int i = 0; i < 4; ++i) commands[i] = subscribed_[i].get();
    SetSubscriptions(false, this, commands, kHandlers);
    for (engine::Ref<PanelCommandSignalContainer>& command : subscribed_) command = nullptr;
}

void ZidazizUIPanel::OnGlobalShow(PanelCommandArg arg) {
    if (arg.PanelKey.get() == panelKey_.get()) Show();
}

void ZidazizUIPanel::OnGlobalShowImmediate(PanelCommandArg arg) {
    if (arg.PanelKey.get() == panelKey_.get()) ImmediateShow();
}

void ZidazizUIPanel::OnGlobalHide(PanelCommandArg arg) {
    if (arg.PanelKey.get() == panelKey_.get()) Hide();
}

void ZidazizUIPanel::OnGlobalHideImmediate(PanelCommandArg arg) {
    if (arg.PanelKey.get() == panelKey_.get()) ImmediateHide();
}

void ZidazizUIPanel::SetAlpha(float alpha) {
    // Without a canvas group nothing is written, yet the transitions still run with their events.
    if (engine::CanvasGroup* group = panelCanvasGroup_.get()) group->SetAlpha(alpha);
}

void ZidazizUIPanel::SetBlocksRaycasts(bool on) {
    if (engine::CanvasGroup* group = panelCanvasGroup_.get()) group->blocksRaycasts = on;
}

// Steps 1 to 4 of both shows; false when the panel is not hidden.
bool ZidazizUIPanel::BeginShowing() {
    if (currentState_ != PanelStates::Hidden) return false;
    // Set before the events, so a listener that calls Show or Hide from inside them meets Showing
    // and is turned away instead of starting a second transition.
    currentState_ = PanelStates::Showing;
    onPanelBeginAppear.Invoke(this);
    onPanelBeginAppearGlobal.Invoke(this);
    if (MonoStateComponent* hidden = StateAt(Slot::Hidden); IsRunningState(hidden)) hidden->CheckoutExit();
    return true;
}

// Steps 1 to 4 of both hides; raycasts go off before anyone hears of it.
bool ZidazizUIPanel::BeginHiding() {
    if (currentState_ != PanelStates::Visible) return false;
    currentState_ = PanelStates::Hiding;
    SetBlocksRaycasts(false);
    onPanelBeginHide.Invoke(this);
    onPanelBeginHideGlobal.Invoke(this);
    if (MonoStateComponent* visible = StateAt(Slot::Visible); IsRunningState(visible)) visible->CheckoutExit();
    return true;
}

void ZidazizUIPanel::Show() {
    if (!BeginShowing()) return;
    if (MonoStateComponent* normal = StateAt(Slot::NormalShow)) {
        // Subscribing comes before entering, so a state that finishes inside its own enter is
        // still heard. Until it finishes the panel stays in Showing and ignores Hide.
        normal->SubscribeOnStateFinish({this, &ZidazizUIPanel::OnNormalShowFinished});
        normal->CheckoutEnter(this);
        return;
    }
    StartRoutine(DefaultAlphaFade(1.0f));
}

void ZidazizUIPanel::OnNormalShowFinished(IActorState* state) {
    MonoStateComponent* normal = StateAt(Slot::NormalShow);
    // If the slot was emptied during the show, the state that reported the finish is used instead,
    // so it is still unsubscribed and exited.
    if (normal == nullptr) normal = dynamic_cast<MonoStateComponent*>(state);
    if (normal == nullptr) return;
    // Each Show adds a subscription, so it is removed here; left in place, a later show could run
    // this handler twice.
    normal->UnsubscribeOnStateFinish({this, &ZidazizUIPanel::OnNormalShowFinished});
    normal->CheckoutExit();
    CheckoutVisible();
}

void ZidazizUIPanel::ImmediateShow() {
    if (!BeginShowing()) return;
    if (MonoStateComponent* immediate = StateAt(Slot::ImmediateShow)) {
        immediate->CheckoutInstant(this);
        currentState_ = PanelStates::Visible;
        return;
    }
    // Alpha is final before the checkout, so the Visible state and the listeners do not see a
    // half-faded panel.
    SetAlpha(1.0f);
    CheckoutVisible();
}

void ZidazizUIPanel::CheckoutVisible() {
    // The Visible state is entered while currentState_ is still Showing, so a Hide called from its
    // enter is ignored. When the events are raised the panel is already Visible, and a listener
    // may hide it at once.
    if (MonoStateComponent* visible = StateAt(Slot::Visible)) visible->CheckoutEnter(this);
    SetBlocksRaycasts(true);
    currentState_ = PanelStates::Visible;
    onPanelVisible.Invoke(this);
    onPanelVisibleGlobal.Invoke(this);
}

void ZidazizUIPanel::Hide() {
    if (!BeginHiding()) return;
    if (MonoStateComponent* normal = StateAt(Slot::NormalHide)) {
        // As in Show, the subscription precedes the enter, and the panel stays in Hiding until the
        // finish arrives.
        normal->SubscribeOnStateFinish({this, &ZidazizUIPanel::OnNormalHideFinished});
        normal->CheckoutEnter(this);
        return;
    }
    StartRoutine(DefaultAlphaFade(0.0f));
}

void ZidazizUIPanel::OnNormalHideFinished(IActorState* state) {
    MonoStateComponent* normal = StateAt(Slot::NormalHide);
    if (normal == nullptr) normal = dynamic_cast<MonoStateComponent*>(state);
    if (normal == nullptr) return;
    normal->UnsubscribeOnStateFinish({this, &ZidazizUIPanel::OnNormalHideFinished});
    normal->CheckoutExit();
    CheckoutHidden();
}

void ZidazizUIPanel::ImmediateHide() {
    if (!BeginHiding()) return;
    if (MonoStateComponent* immediate = StateAt(Slot::ImmediateHide)) {
        immediate->CheckoutInstant(this);
        currentState_ = PanelStates::Hidden;
        return;
    }
    SetAlpha(0.0f);
    CheckoutHidden();
}

void ZidazizUIPanel::CheckoutHidden() {
    // Raycasts need no change here, as BeginHiding has already turned them off.
    if (MonoStateComponent* hidden = StateAt(Slot::Hidden)) hidden->CheckoutEnter(this);
    currentState_ = PanelStates::Hidden;
    onPanelHidden.Invoke(this);
    onPanelHiddenGlobal.Invoke(this);
}

// The test reads elapsed before this frame's delta is added, so the final
// alpha and the checkout come one frame after elapsed reaches the duration.
engine::Routine ZidazizUIPanel::DefaultAlphaFade(float target) {
    float elapsed = 0.0f;
    const engine::CanvasGroup* group = panelCanvasGroup_.get();
    // Starting from the alpha found on the group avoids a jump when it is not exactly 0 or 1.
    const float startingAlpha = group == nullptr ? 0.0f : group->alpha();
    while (true) {
        // A zero or negative duration ends the fade on the first pass, which also keeps the
        // division below from ever seeing zero.
        if (!(elapsed < defaultAppearDisappearDuration_)) {
            SetAlpha(target);
            // The callers pass 1 or 0; the midpoint tells a show from a hide without comparing
            // floats for equality.
            if (target > 0.5f) {
                CheckoutVisible();
            } else {
                CheckoutHidden();
            }
            co_return;
        }
        elapsed += engine::Time::deltaTime();
        // With a duration of 0.4, a start of 0.2, a target of 1 and frames of 0.25 s, the first
        // pass gives t = 0.625 and alpha 0.7. The second reaches 0.5 s, and the clamp holds t at 1
        // rather than overshooting.
        const float t = std::clamp(elapsed / defaultAppearDisappearDuration_, 0.0f, 1.0f);
        SetAlpha(startingAlpha + (target - startingAlpha) * t);
        co_await engine::NextFrame{};
    }
}

void ZidazizUIPanel::Describe(engine::TypeBuilder<ZidazizUIPanel>& t) {
    using engine::FieldAccess;
    using P = ZidazizUIPanel;
    // Registered names are separate strings, so renaming a C++ member does not change them.
    // currentState_ is included, which lets content choose the starting state; subscribed_ is
    // runtime data and is left out.
    t.Base<CustomMainBehaviour>()
        .Field<&P::panelKey_>("_panelKey", FieldAccess::Private)
        .Field<&P::visiblePart_>("_visiblePart", FieldAccess::Private)
        .Field<&P::panelCanvasGroup_>("_panelCanvasGroup", FieldAccess::Private)
        .Field<&P::defaultAppearDisappearDuration_>("_defaultAppearDisappearDuration", FieldAccess::Private)
        .Field<&P::initialize_>("_initialize", FieldAccess::Private)
        .Field<&P::beginning_>("_beginning", FieldAccess::Private)
        .Field<&P::stopping_>("_stopping", FieldAccess::Private)
        .Field<&P::immediateShow_>("_immediateShow", FieldAccess::Private)
        .Field<&P::normalShow_>("_normalShow", FieldAccess::Private)
        .Field<&P::visible_>("_visible", FieldAccess::Private)
        .Field<&P::immediateHide_>("_immediateHide", FieldAccess::Private)
        .Field<&P::normalHide_>("_normalHide", FieldAccess::Private)
        .Field<&P::hidden_>("_hidden", FieldAccess::Private)
        .Field<&P::currentState_>("_currentState", FieldAccess::Private);
}

} // namespace kestrun
