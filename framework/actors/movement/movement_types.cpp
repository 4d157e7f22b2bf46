/*
 * Registers the ground check's result struct with the engine; it is the sole type registered here.
 */
#include "framework/actors/movement/movement_types.h"

#include "engine/core/types/type_builder.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/movement/ground_detection_arg.h"

namespace kestrun {

void RegisterMovementTypes() {
    engine::RegisterType<GroundDetectionArg>();
}

} // namespace kestrun
