/*
 * Looks up the pool member on the blackboard at each enter, returns it if there is a live actor,
 * and finishes within the same call.
 */
#include "framework/effects/spawning/return_to_pool_state.h"

#include "framework/foundation/pools/go_pool_member.h"

namespace kestrun {

void ReturnToPoolState::OnActorEnter() {
    poolMember_ = poolMemberCVK_ ? poolMemberCVK_->Get(VariableBlackboard()) : nullptr;
    IActor* actor = Actor();
    if (actor != nullptr && !actor->IsBeingDestroyed())
        if (GOPoolMember* member = poolMember_ ? poolMember_->Value().get() : nullptr) member->ReturnPool();
    // Reached on every path, so a missing key or pool member cannot hold the state open.
    Finish();
}

void ReturnToPoolState::Describe(engine::TypeBuilder<ReturnToPoolState>& t) {
    t.Base<ActorState>().Field<&ReturnToPoolState::poolMemberCVK_>("_poolMemberCVK");
}

} // namespace kestrun
