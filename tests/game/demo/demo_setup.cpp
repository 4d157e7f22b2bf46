// The demo's test binary registers the libraries below the game and the
// demo's own components, as the app does for all of them.

#include "engine/registration/engine_types.h"
#include "framework/registration/framework_types.h"
#include "game/demo/demo_types.h"
#include "studio/registration/studio_types.h"
#include "test_setup.h"

namespace {
const test::Setup setup([] {
    engine::RegisterEngineTypes();
    kestrun::RegisterFrameworkTypes();
    velmor::RegisterStudioTypes();
    game::RegisterGameDemoTypes();
});
} // namespace
