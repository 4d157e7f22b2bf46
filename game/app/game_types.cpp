#include "game/app/game_types.h"

#include "engine/cameras/camera_types.h"
#include "engine/rope/rope_types.h"
#include "framework/registration/framework_types.h"
#include "game/app/actor_demo.h"
#include "game/app/demo_components.h"
#include "game/app/example_components.h"
#include "game/app/machine_demo.h"
#include "game/level_flow/level_flow_types.h"
#include "game/rope/drawing/rope_game_types.h"
#include "studio/studio_types.h"

namespace game {

void RegisterGameTypes() {
    RegisterRopeGameTypes();
    RegisterLevelFlowTypes();
    RegisterDemoTypes();
    RegisterActorDemoTypes();
    RegisterExampleTypes();
    RegisterMachineDemoTypes();
}

void RegisterAllTypes() {
    // The engine packages no framework library registers: levels author them.
    engine::RegisterRopeTypes();
    engine::RegisterCameraTypes();
    kestrun::RegisterFrameworkTypes();
    velmor::RegisterStudioTypes();
    RegisterGameTypes();
}

} // namespace game
