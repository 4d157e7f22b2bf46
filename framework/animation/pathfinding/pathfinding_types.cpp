/*
 * Makes the path-finding keys, calculators and states known to the type registry.
 */
#include "framework/animation/pathfinding/pathfinding_types.h"

#include "engine/core/types/type_registry.h"
#include "engine/navigation/navigation_types.h"
#include "framework/animation/pathfinding/pathfinding_calculator.h"
#include "framework/animation/pathfinding/pathfinding_calculator_lite.h"
#include "framework/animation/pathfinding/pathfinding_keys.h"
#include "framework/animation/pathfinding/pathfinding_states.h"

namespace kestrun {

void RegisterPathfindingTypes() {
    using engine::RegisterType;
    engine::RegisterNavigationTypes();
    // Expands the same list that declares the keys, so a key added to that list is registered here
    // without a further edit.
    KESTRUN_PATHFINDING_KEYS(KESTRUN_REGISTER_KEY)
    RegisterType<PathfindingCalculatorLite>();
    RegisterType<PathfindingCalculator>();
    RegisterType<PathfindingCalculatorState>();
    RegisterType<PathfindingMoveMind>();
}

} // namespace kestrun
