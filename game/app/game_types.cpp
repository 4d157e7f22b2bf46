#include "game/app/game_types.h"

#include "engine/core/types/type_registry.h"
#include "engine/registration/engine_types.h"
#include "game/app/start_up_step.h"
#include "framework/registration/framework_types.h"
#include "game/demo/demo_types.h"
#include "game/level_flow/level_flow_types.h"
#include "game/meta/inventory/inventory_types.h"
#include "game/rope/rope_game_types.h"
#include "game/services/services_types.h"
#include "studio/registration/studio_types.h"

namespace game {

void RegisterGameTypes() {
    RegisterRopeGameTypes();
    RegisterInventoryTypes();
    RegisterLevelFlowTypes();
    RegisterServicesTypes();
    RegisterGameDemoTypes();
    // The app's own step of the road: it waits on the start-up runner.
    engine::RegisterType<StartUpStep>();
}

void RegisterAllTypes() {
    // Every engine library, the packages levels author (ropes, cameras) too.
    engine::RegisterEngineTypes();
    kestrun::RegisterFrameworkTypes();
    velmor::RegisterStudioTypes();
    RegisterGameTypes();
}

} // namespace game
