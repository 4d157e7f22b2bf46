/*
 * Registers the physics types first and then the three navigation components, so one call makes
 * both sets known to the type registry.
 */
#include "engine/navigation/navigation_types.h"

#include "engine/core/types/type_registry.h"
#include "engine/navigation/local_avoidance_agent.h"
#include "engine/navigation/nav_mesh_area.h"
#include "engine/navigation/seeker.h"
#include "engine/physics/physics_types.h"

namespace engine {

void RegisterNavigationTypes() {
    RegisterPhysicsTypes();
    RegisterType<Seeker>();
    RegisterType<NavMeshArea>();
    RegisterType<LocalAvoidanceAgent>();
}

} // namespace engine
