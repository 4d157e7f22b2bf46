#include "framework/foundation/pools/go_pool_member.h"

#include "engine/core/scene_object.h"
#include "framework/foundation/extensions/k_scene_object_extension.h"

namespace kestrun {

SceneObjectPoolMembership* GOPoolMember::PoolMembership() {
    if (!_poolMembership) {
        auto activation = std::make_shared<SceneObjectActivationOperator>(_deactivateOnReturn, _activateOnRetrieve);
        _poolMembership = std::make_unique<SceneObjectPoolMembership>(
            sceneObject(), _startsActive, std::vector<std::shared_ptr<GOPMembershipOperator>>{activation});
        _poolMembership->onRegister.Subscribe({this, &GOPoolMember::OnRegistered});
    }
    return _poolMembership.get();
}

void GOPoolMember::ReturnPool() {
    if (_isReturning) return;
    SceneObjectPoolMembership* membership = PoolMembership();
    if (membership->IsRegistered() && membership->IsActive()) {
        _isReturning = true;
        membership->Return();
        return;
    }
    if (_destroyIfNotRegistered) KSceneObjectExtension::Destroy(sceneObject());
}

void GOPoolMember::OnReturnedToSceneObjectPool() {
    _isReturning = false;
    onReturnPool.Invoke();
}

void GOPoolMember::OnDestroy(bool) {
    if (!_poolMembership || !_poolMembership->IsRegistered()) return;
    if (_poolMembership->IsActive()) _poolMembership->ReturnForDestroy();
    _poolMembership->CheckoutUnregister();
}

void GOPoolMember::Describe(engine::TypeBuilder<GOPoolMember>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&GOPoolMember::_identifierSize>("_identifierSize", FieldAccess::Private)
        .Field<&GOPoolMember::_identifierColor>("_identifierColor", FieldAccess::Private)
        .Field<&GOPoolMember::_identifierScale>("_identifierScale", FieldAccess::Private)
        .Field<&GOPoolMember::_defaultInitialCount>("_defaultInitialCount", FieldAccess::Private)
        .Field<&GOPoolMember::_deactivateOnReturn>("_deactivateOnReturn", FieldAccess::Private)
        .Field<&GOPoolMember::_activateOnRetrieve>("_activateOnRetrieve", FieldAccess::Private)
        .Field<&GOPoolMember::_destroyIfNotRegistered>("_destroyIfNotRegistered", FieldAccess::Private)
        .Field<&GOPoolMember::_startsActive>("_startsActive", FieldAccess::Private);
}

} // namespace kestrun
