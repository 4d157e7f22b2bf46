#include "game/app/game_types.h"

#include "engine/cameras/camera_types.h"
#include "engine/rope/rope_types.h"
#include "framework/registration/framework_types.h"
#include "game/app/content_operations.h"
#include "game/demo/demo_types.h"
#include "game/level_flow/level_flow_types.h"
#include "game/rope/rope_game_types.h"
#include "studio/registration/studio_types.h"

namespace game {

void RegisterGameTypes() {
    RegisterRopeGameTypes();
    RegisterLevelFlowTypes();
    RegisterGameDemoTypes();
}

void RegisterAllTypes() {
    // The engine packages no framework library registers: levels author them.
    engine::RegisterRopeTypes();
    engine::RegisterCameraTypes();
    kestrun::RegisterFrameworkTypes();
    velmor::RegisterStudioTypes();
    RegisterContentOperations();
    RegisterGameTypes();
}

} // namespace game
