#include "engine/physics/physics_types.h"

#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void RegisterPhysicsTypes() {
    RegisterType<Collider>();
    RegisterType<BoxCollider>();
    RegisterType<Rigidbody>();
    RegisterType<RaycastHit>();
}

} // namespace engine
