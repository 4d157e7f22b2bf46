// Registrations of the service layer and the layers below it for its test
// binary, and the scripted process the runner tests author in content.

#include "engine/graph/graph_types.h"
#include "engine/ui/ui_types.h"
#include "framework/registration/framework_types.h"
#include "game/level_flow/level_flow_types.h"
#include "game/rope/rope_game_types.h"
#include "game/services/services_types.h"
#include "startup/startup_test_support.h"
#include "studio/registration/studio_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] {
    engine::RegisterUiTypes();
    engine::RegisterGraphTypes();
    kestrun::RegisterFrameworkTypes();
    velmor::RegisterStudioTypes();
    game::RegisterRopeGameTypes();
    game::RegisterLevelFlowTypes();
    game::RegisterServicesTypes();
    engine::RegisterType<game::test::ScriptedProcess>("ScriptedProcess");
});

} // namespace
