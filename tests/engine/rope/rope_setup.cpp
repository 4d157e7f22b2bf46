// The rope test binary registers the rope and physics types, as the engine's
// start-up does, so that content names them.

#include "engine/physics/physics_types.h"
#include "engine/rope/rope_types.h"
#include "test_setup.h"

namespace {
const test::Setup setup([] {
    engine::RegisterPhysicsTypes();
    engine::RegisterRopeTypes();
});
} // namespace
