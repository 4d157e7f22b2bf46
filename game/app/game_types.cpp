#include "game/app/game_types.h"

#include "framework/registration/framework_types.h"
#include "game/app/actor_demo.h"
#include "game/app/demo_components.h"
#include "game/app/example_components.h"
#include "game/app/level_flow_demo.h"
#include "studio/studio_types.h"

namespace game {

void RegisterGameTypes() {
    RegisterDemoTypes();
    RegisterActorDemoTypes();
    RegisterExampleTypes();
    RegisterLevelFlowDemoTypes();
}

void RegisterAllTypes() {
    kestrun::RegisterFrameworkTypes();
    velmor::RegisterStudioTypes();
    RegisterGameTypes();
}

} // namespace game
