#pragma once
// A component that points a collider at the main that owns it. Only the
// owner is read below the detection layer; detection's pointers implement
// this and bring the rest (setting the owner, the owner's scene object).

#include "framework/foundation/base/i_castable_interface.h"
#include "framework/foundation/base/i_component_interface.h"
#include "framework/foundation/base/main_behaviour_interface.h"

namespace kestrun {

class IColliderOwnerPointer : public IComponentInterface, public ICastableInterface {
public:
    // The main that owns the collider; null when none is set.
    virtual IMainBehaviour* Owner() const = 0;
};

} // namespace kestrun
