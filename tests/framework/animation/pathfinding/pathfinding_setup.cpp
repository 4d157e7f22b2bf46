// Registrations of the animation layer for the path-finding test binary.

#include "framework/animation/animation_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] { kestrun::RegisterAnimationLayerTypes(); });

} // namespace
