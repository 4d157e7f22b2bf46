/*
 * Adds the component and asset types of this folder to the engine's type registry in one call; a
 * new type needs its own line here.
 */
#include "game/level_flow/dressing/dressing_types.h"

#include "engine/core/types/type_registry.h"
#include "game/level_flow/dressing/angular_velocity_test.h"
#include "game/level_flow/dressing/camera_forward_test.h"
#include "game/level_flow/dressing/editor_helpers.h"
#include "game/level_flow/dressing/example_fsm.h"
#include "game/level_flow/dressing/global_position_test.h"

namespace game {

void RegisterDressingTypes() {
    using engine::RegisterType;
    RegisterType<CameraForwardTest>();
    RegisterType<GlobalPositionTest>();
    RegisterType<AngularVelocityTest>();
    RegisterType<ExampleFSM>();
    // ExampleVBO is declared beside the sample machine, and the two types after it share the
    // editor helpers header.
    RegisterType<ExampleVBO>();
    RegisterType<TemplateModificationDetector>();
    RegisterType<ClearUnusedScenes>();
}

} // namespace game
