/*
 * A light actor that carries one active state without a machine, entering it on Begin, exiting it
 * on Stop and passing frame updates on to subscribers.
 */
#include "framework/ui_panels/panel_group_control_actor.h"

namespace kestrun {

void PanelGroupControlActor::Begin() {
    Actor::Begin();
    if (IActorState* state = _activeState.State()) state->CheckoutEnter(this);
    CheckoutBegin();
}

// Finishing stops an actor that never began: only a running state is left.
void PanelGroupControlActor::Stop() {
    Actor::Stop();
    if (IActorState* state = _activeState.State(); state != nullptr && state->IsRunning()) state->CheckoutExit();
    CheckoutStop();
}

void PanelGroupControlActor::Update() {
    // The test is for initialized, not running, so subscribers also receive updates while an
    // initialized actor has not begun.
    if (IsInitialized()) onUpdate.Invoke();
}

void PanelGroupControlActor::FixedUpdate() {
    if (IsInitialized()) onFixedUpdate.Invoke();
}

void PanelGroupControlActor::Describe(engine::TypeBuilder<PanelGroupControlActor>& t) {
    t.Base<Actor>().Field<&PanelGroupControlActor::_activeState>("_activeState", engine::FieldAccess::Private);
}

} // namespace kestrun
