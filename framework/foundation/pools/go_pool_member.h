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

#include "engine/core/component.h"
#include "engine/core/type_builder.h"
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
    float IdentifierSize() const { return _identifierSize; }
    const engine::Color& IdentifierColor() const { return _identifierColor; }
    const engine::Vector3& IdentifierScale() const { return _identifierScale; }

    SceneObjectPoolMembership* PoolMembership() override;
    int DefaultInitialCount() const override { return _defaultInitialCount; }
    void ReturnPool() override;
    void OnReturnedToSceneObjectPool() override;

    void Configure(bool deactivateOnReturn, bool activateOnRetrieve, bool destroyIfNotRegistered, bool startsActive) {
        _deactivateOnReturn = deactivateOnReturn;
        _activateOnRetrieve = activateOnRetrieve;
        _destroyIfNotRegistered = destroyIfNotRegistered;
        _startsActive = startsActive;
    }
    bool IsReturning() const { return _isReturning; }

    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<GOPoolMember>& t);

private:
    void OnRegistered(engine::SceneObject*) {}

    float _identifierSize = 0.0f;
    engine::Color _identifierColor{};
    engine::Vector3 _identifierScale{1.0f, 1.0f, 1.0f};
    int _defaultInitialCount = 0;
    bool _deactivateOnReturn = true;
    bool _activateOnRetrieve = true;
    bool _destroyIfNotRegistered = true;
    bool _startsActive = false;
    bool _isReturning = false;
    std::unique_ptr<SceneObjectPoolMembership> _poolMembership;
};

} // namespace kestrun
