// Registrations of the level-flow layer (and the layers below it) for its test binary.

#include "framework/actors/registration/actor_types.h"
#include "game/level_flow/level_flow_types.h"
#include "studio/registration/studio_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] {
    kestrun::RegisterActorTypes();
    velmor::RegisterStudioTypes();
    game::RegisterLevelFlowTypes();
});

} // namespace
