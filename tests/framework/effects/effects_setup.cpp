// Registrations of the effects layer for its test binary.

#include "framework/effects/effects_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] { kestrun::RegisterEffectsLayerTypes(); });

} // namespace
