#pragma once
// A component that owns a list of colliders and switches them together:
//
//   handler->SubscribeOnDisableColliders({this, &List::OnCollidersOff});
//   handler->DisableColliders();   // colliders off first, then the event
//
// The engine reports no exit when a collider is switched off, so whoever
// keeps overlaps listens to the disable event instead.

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/physics/collider.h"
#include "framework/foundation/base/i_castable_interface.h"
#include "framework/foundation/base/i_component_interface.h"
#include "framework/foundation/events/action.h"

namespace kestrun {

class IColliderHandler : public IComponentInterface, public ICastableInterface {
public:
    using HandlerAction = Action<IColliderHandler*>;

    virtual void EnableColliders() = 0;
    virtual void DisableColliders() = 0;
    virtual void InsertCollidersOnObject() = 0;
    virtual void SubscribeOnEnableColliders(HandlerAction action) = 0;
    virtual void UnsubscribeOnEnableColliders(const HandlerAction& action) = 0;
    virtual void SubscribeOnDisableColliders(HandlerAction action) = 0;
    virtual void UnsubscribeOnDisableColliders(const HandlerAction& action) = 0;
    virtual const std::vector<engine::Ref<engine::Collider>>& Colliders() const = 0;
};

} // namespace kestrun
