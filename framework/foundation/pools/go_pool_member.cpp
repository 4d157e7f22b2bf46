#include "framework/foundation/pools/go_pool_member.h"

#include "engine/core/scene/scene_object.h"
#include "framework/foundation/extensions/k_scene_object_extension.h"

namespace kestrun {

SceneObjectPoolMembership* GOPoolMember::PoolMembership() {
    if (!poolMembership_) {
        auto activation = std::make_shared<SceneObjectActivationOperator>(deactivateOnReturn_, activateOnRetrieve_);
        poolMembership_ = std::make_unique<SceneObjectPoolMembership>(
            sceneObject(), startsActive_, std::vector<std::shared_ptr<GOPMembershipOperator>>{activation});
        poolMembership_->onRegister.Subscribe({this, &GOPoolMember::OnRegistered});
    }
    return poolMembership_.get();
}

void GOPoolMember::ReturnPool() {
    if (isReturning_) return;
    SceneObjectPoolMembership* membership = PoolMembership();
    if (membership->IsRegistered() && membership->IsActive()) {
        isReturning_ = true;
        membership->Return();
        return;
    }
    if (destroyIfNotRegistered_) KSceneObjectExtension::Destroy(sceneObject());
}

void GOPoolMember::OnReturnedToSceneObjectPool() {
    isReturning_ = false;
    onReturnPool.Invoke();
}

void GOPoolMember::OnDestroy(bool) {
    if (!poolMembership_ || !poolMembership_->IsRegistered()) return;
    if (poolMembership_->IsActive()) poolMembership_->ReturnForDestroy();
    poolMembership_->CheckoutUnregister();
}

void GOPoolMember::Describe(engine::TypeBuilder<GOPoolMember>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&GOPoolMember::identifierSize_>("_identifierSize", FieldAccess::Private)
        .Field<&GOPoolMember::identifierColor_>("_identifierColor", FieldAccess::Private)
        .Field<&GOPoolMember::identifierScale_>("_identifierScale", FieldAccess::Private)
        .Field<&GOPoolMember::defaultInitialCount_>("_defaultInitialCount", FieldAccess::Private)
        .Field<&GOPoolMember::deactivateOnReturn_>("_deactivateOnReturn", FieldAccess::Private)
        .Field<&GOPoolMember::activateOnRetrieve_>("_activateOnRetrieve", FieldAccess::Private)
        .Field<&GOPoolMember::destroyIfNotRegistered_>("_destroyIfNotRegistered", FieldAccess::Private)
        .Field<&GOPoolMember::startsActive_>("_startsActive", FieldAccess::Private);
}

} // namespace kestrun
