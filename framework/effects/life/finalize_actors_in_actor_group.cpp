/*
 * Registers with a delegation container at start, then answers its begin with false at once and
 * true a frame later, after stopping the group. The container is remembered in registered_, so
 * every later call reaches the one registered with even if delegation_ changes.
 */
#include "framework/effects/life/finalize_actors_in_actor_group.h"

namespace kestrun {

void FinalizeActorsInActorGroup::Start() {
    registered_ = delegation_;
    if (registered_) registered_->Register(this);
}

void FinalizeActorsInActorGroup::OnDelegationBegin() {
    if (registered_) registered_->UpdateDelegation(this, false);
    StartRoutine(StopAndReport());
}

engine::Routine FinalizeActorsInActorGroup::StopAndReport() {
    if (ActorGroup* group = actorGroup_.get()) group->StopActors();
    co_await engine::NextFrame{};
    // Checked again because OnDestroy may have cleared registered_ during the frame's wait.
    if (registered_) registered_->UpdateDelegation(this, true);
}

void FinalizeActorsInActorGroup::OnDestroy(bool applicationQuitting) {
    if (registered_) registered_->Unregister(this);
    registered_ = nullptr;
    engine::Component::OnDestroy(applicationQuitting);
}

void FinalizeActorsInActorGroup::Describe(engine::TypeBuilder<FinalizeActorsInActorGroup>& t) {
    t.Base<engine::Component>()
        .Field<&FinalizeActorsInActorGroup::actorGroup_>("_actorGroup")
        .Field<&FinalizeActorsInActorGroup::delegation_>("_delegation");
}

} // namespace kestrun
