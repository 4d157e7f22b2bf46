// Registrations of the level-flow layer and the layers below it (what a
// level scene uses) for its test binary.

#include "engine/cameras/camera_types.h"
#include "engine/graph/graph_types.h"
#include "engine/haptics/haptics_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"
#include "framework/registration/framework_types.h"
#include "game/level_flow/level_flow_types.h"
#include "game/meta/inventory/inventory_types.h"
#include "game/rope/rope_game_types.h"
#include "studio/registration/studio_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] {
    engine::RegisterRenderTypes();
    engine::RegisterCameraTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterUiTypes();
    engine::RegisterHapticsTypes();
    engine::RegisterGraphTypes();
    kestrun::RegisterFrameworkTypes();
    velmor::RegisterStudioTypes();
    game::RegisterRopeGameTypes();
    game::RegisterInventoryTypes();
    game::RegisterLevelFlowTypes();
});

} // namespace
