#include "framework/foundation/pools/pool_membership.h"

#include "engine/core/debug.h"
#include "framework/foundation/pools/scene_object_pool.h"

namespace kestrun {

SceneObjectPoolMembership::SceneObjectPoolMembership(engine::SceneObject* memberSceneObject, bool startsActive,
                                                     std::vector<std::shared_ptr<GOPMembershipOperator>> operators)
    : _startsActive(startsActive), _memberSceneObject(memberSceneObject), _membershipOperators(std::move(operators)) {}

template <class Step>
void SceneObjectPoolMembership::ForEachOperator(Step step) {
    engine::SceneObject* member = _memberSceneObject.get();
    for (const std::shared_ptr<GOPMembershipOperator>& op : _membershipOperators)
        if (op) step(*op, member);
}

void SceneObjectPoolMembership::CheckoutRegister(SceneObjectPool* pool) {
    _registeredPool = pool;
    poolAlive_ = pool != nullptr ? pool->Lifetime() : std::weak_ptr<void>();
    _isRegistered = true;
    ForEachOperator([](GOPMembershipOperator& op, engine::SceneObject* member) { op.OnRegister(member); });
    onRegister.Invoke(_memberSceneObject.get());
    if (_startsActive) {
        _isActive = true;
        ForEachOperator([](GOPMembershipOperator& op, engine::SceneObject* member) { op.OnStartActive(member); });
    } else {
        ForEachOperator([](GOPMembershipOperator& op, engine::SceneObject* member) { op.OnStartInactive(member); });
        _isActive = false;
    }
}

void SceneObjectPoolMembership::CheckoutUnregister() {
    if (!_isRegistered) {
        engine::Debug::Log("Something is fishy you tried to unregister an object that wasn't registered with a pool",
                           _memberSceneObject.get());
        return;
    }
    if (_isActive) {
        engine::Debug::LogError("Something is very very fishy, you are unregistering pool object that is in-use!",
                                _memberSceneObject.get());
        return;
    }
    _registeredPool = nullptr;
    poolAlive_.reset();
    _isRegistered = false;
    ForEachOperator([](GOPMembershipOperator& op, engine::SceneObject* member) { op.OnUnregister(member); });
}

void SceneObjectPoolMembership::CheckoutRetrieve() {
    _isActive = true;
    ForEachOperator([](GOPMembershipOperator& op, engine::SceneObject* member) { op.OnRetrieve(member); });
}

void SceneObjectPoolMembership::CheckoutReturn() {
    _isActive = false;
    ForEachOperator([](GOPMembershipOperator& op, engine::SceneObject* member) { op.OnReturn(member); });
    onReturnPool.Invoke(_memberSceneObject.get());
}

bool SceneObjectPoolMembership::Return() {
    if (!_isActive) return false;
    if (SceneObjectPool* pool = RegisteredPool()) pool->Return(_memberSceneObject.get());
    return true;
}

bool SceneObjectPoolMembership::ReturnForDestroy() {
    if (!_isActive) return false;
    _isActive = false;
    if (SceneObjectPool* pool = RegisteredPool()) pool->ReturnForDestroy(_memberSceneObject.get());
    ForEachOperator([](GOPMembershipOperator& op, engine::SceneObject* member) { op.OnReturn(member); });
    return true;
}

} // namespace kestrun
