#pragma once
// The member component every pooled scene object carries. It owns the
// object's membership and its one stock operator (activate on retrieve,
// deactivate on return), and lets game code send the object back:
//
//   bullet->GetComponent<GOPoolMember>()->ReturnPool();
//
// ReturnPool on an object no pool handed out destroys it when
// _destroyIfNotRegistered is set. Destroying a handed-out object returns it
// first (without re-parenting) and then unregisters it.

#include <memory>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/pools/pool_membership.h"
#include "framework/foundation/pools/scene_object_pool_listeners.h"

namespace kestrun {

class GOPoolMember : public engine::Component,
                     public ISceneObjectPoolMember,
                     public ISceneObjectPoolReturnedListener {
public:
    MulticastAction<> onReturnPool;

    // Authored identification values; nothing in the framework reads them.
    float IdentifierSize() const { return identifierSize_; }
    const engine::Color& IdentifierColor() const { return identifierColor_; }
    const engine::Vector3& IdentifierScale() const { return identifierScale_; }

    SceneObjectPoolMembership* PoolMembership() override;
    int DefaultInitialCount() const override { return defaultInitialCount_; }
    void ReturnPool() override;
    void OnReturnedToSceneObjectPool() override;

    void Configure(bool deactivateOnReturn, bool activateOnRetrieve, bool destroyIfNotRegistered, bool startsActive) {
        deactivateOnReturn_ = deactivateOnReturn;
        activateOnRetrieve_ = activateOnRetrieve;
        destroyIfNotRegistered_ = destroyIfNotRegistered;
        startsActive_ = startsActive;
    }
    bool IsReturning() const { return isReturning_; }

    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<GOPoolMember>& t);

private:
    void OnRegistered(engine::SceneObject*) {}

    float identifierSize_ = 0.0f;
    engine::Color identifierColor_{};
    engine::Vector3 identifierScale_{1.0f, 1.0f, 1.0f};
    int defaultInitialCount_ = 0;
    bool deactivateOnReturn_ = true;
    bool activateOnRetrieve_ = true;
    bool destroyIfNotRegistered_ = true;
    bool startsActive_ = false;
    bool isReturning_ = false;
    std::unique_ptr<SceneObjectPoolMembership> poolMembership_;
};

} // namespace kestrun
