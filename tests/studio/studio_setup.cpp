// Registrations of the studio library for its test binary.

#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "framework/blackboards/blackboard_types.h"
#include "studio/registration/studio_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] {
    engine::RegisterRenderTypes();
    engine::RegisterPhysicsTypes();
    kestrun::RegisterBlackboardTypes();
    velmor::RegisterStudioTypes();
});

} // namespace
