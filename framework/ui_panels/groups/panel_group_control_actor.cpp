/*
 * Drives one active state through the actor's life and passes frame updates on to subscribers.
 * Begin enters the state after the base class has begun, and Stop leaves it after the base class
 * has stopped. Subscriptions go into one event store, separated by phase.
 */
#include "framework/ui_panels/groups/panel_group_control_actor.h"

namespace kestrun {

void PanelGroupControlActor::SubscribeOnUpdate(Action<> action) {
    frameEvents_.Subscribe(FramePhase::Update, std::move(action));
}
void PanelGroupControlActor::UnsubscribeOnUpdate(const Action<>& action) {
    frameEvents_.Unsubscribe(FramePhase::Update, action);
}
void PanelGroupControlActor::SubscribeOnFixedUpdate(Action<> action) {
    frameEvents_.Subscribe(FramePhase::FixedUpdate, std::move(action));
}
void PanelGroupControlActor::UnsubscribeOnFixedUpdate(const Action<>& action) {
    frameEvents_.Unsubscribe(FramePhase::FixedUpdate, action);
}

void PanelGroupControlActor::Begin() {
    Actor::Begin();
    if (IActorState* state = activeState_.State()) state->CheckoutEnter(this);
    // Comes after the active state has been entered, so whatever this call starts finds that state
    // already running.
    CheckoutBegin();
}

// Finishing stops an actor that never began: only a running state is left.
void PanelGroupControlActor::Stop() {
    Actor::Stop();
    // Without the running test, a stop with no begin before it would exit a state that was never
    // entered.
    if (IActorState* state = activeState_.State(); state != nullptr && state->IsRunning()) state->CheckoutExit();
    CheckoutStop();
}

void PanelGroupControlActor::Update() {
    // Subscribers may register early, but they are not called until the actor is initialised.
    if (IsInitialized()) frameEvents_.Raise(FramePhase::Update);
}

void PanelGroupControlActor::FixedUpdate() {
    if (IsInitialized()) frameEvents_.Raise(FramePhase::FixedUpdate);
}

void PanelGroupControlActor::Describe(engine::TypeBuilder<PanelGroupControlActor>& t) {
    t.Base<Actor>().Field<&PanelGroupControlActor::activeState_>("_activeState", engine::FieldAccess::Private);
}

} // namespace kestrun
