#include "framework/effects/spawning/return_to_pool_state.h"

#include "framework/foundation/pools/go_pool_member.h"

namespace kestrun {

void ReturnToPoolState::OnActorEnter() {
    _poolMember = _poolMemberCVK ? _poolMemberCVK->Get(VariableBlackboard()) : nullptr;
    IActor* actor = Actor();
    if (actor != nullptr && !actor->IsBeingDestroyed())
        if (GOPoolMember* member = _poolMember ? _poolMember->Value().get() : nullptr) member->ReturnPool();
    Finish();
}

void ReturnToPoolState::Describe(engine::TypeBuilder<ReturnToPoolState>& t) {
    t.Base<ActorState>().Field<&ReturnToPoolState::_poolMemberCVK>("_poolMemberCVK");
}

} // namespace kestrun
