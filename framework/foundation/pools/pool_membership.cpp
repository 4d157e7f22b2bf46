#include "framework/foundation/pools/pool_membership.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/pools/scene_object_pool.h"

namespace kestrun {

SceneObjectPoolMembership::SceneObjectPoolMembership(engine::SceneObject* memberSceneObject, bool startsActive,
                                                     std::vector<std::shared_ptr<GOPMembershipOperator>> operators)
    : startsActive_(startsActive), memberSceneObject_(memberSceneObject), membershipOperators_(std::move(operators)) {}

template <class Step>
void SceneObjectPoolMembership::ForEachOperator(Step step) {
    engine::SceneObject* member = memberSceneObject_.get();
    for (const std::shared_ptr<GOPMembershipOperator>& op : membershipOperators_)
        if (op) step(*op, member);
}

void SceneObjectPoolMembership::CheckoutRegister(SceneObjectPool* pool) {
    registeredPool_ = pool;
    poolAlive_ = pool != nullptr ? pool->Lifetime() : std::weak_ptr<void>();
    isRegistered_ = true;
    ForEachOperator([](GOPMembershipOperator& op, engine::SceneObject* member) { op.OnRegister(member); });
    onRegister.Invoke(memberSceneObject_.get());
    if (startsActive_) {
        isActive_ = true;
        ForEachOperator([](GOPMembershipOperator& op, engine::SceneObject* member) { op.OnStartActive(member); });
    } else {
        ForEachOperator([](GOPMembershipOperator& op, engine::SceneObject* member) { op.OnStartInactive(member); });
        isActive_ = false;
    }
}

void SceneObjectPoolMembership::CheckoutUnregister() {
    if (!isRegistered_) {
        engine::Debug::Log("Something is fishy you tried to unregister an object that wasn't registered with a pool",
                           memberSceneObject_.get());
        return;
    }
    if (isActive_) {
        engine::Debug::LogError("Something is very very fishy, you are unregistering pool object that is in-use!",
                                memberSceneObject_.get());
        return;
    }
    registeredPool_ = nullptr;
    poolAlive_.reset();
    isRegistered_ = false;
    ForEachOperator([](GOPMembershipOperator& op, engine::SceneObject* member) { op.OnUnregister(member); });
}

void SceneObjectPoolMembership::CheckoutRetrieve() {
    isActive_ = true;
    ForEachOperator([](GOPMembershipOperator& op, engine::SceneObject* member) { op.OnRetrieve(member); });
}

void SceneObjectPoolMembership::CheckoutReturn() {
    isActive_ = false;
    ForEachOperator([](GOPMembershipOperator& op, engine::SceneObject* member) { op.OnReturn(member); });
    onReturnPool.Invoke(memberSceneObject_.get());
}

bool SceneObjectPoolMembership::Return() {
    if (!isActive_) return false;
    if (SceneObjectPool* pool = RegisteredPool()) pool->Return(memberSceneObject_.get());
    return true;
}

bool SceneObjectPoolMembership::ReturnForDestroy() {
    if (!isActive_) return false;
    isActive_ = false;
    if (SceneObjectPool* pool = RegisteredPool()) pool->ReturnForDestroy(memberSceneObject_.get());
    ForEachOperator([](GOPMembershipOperator& op, engine::SceneObject* member) { op.OnReturn(member); });
    return true;
}

} // namespace kestrun
