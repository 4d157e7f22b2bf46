// Registrations of the effects layer for the ability tests.

#include "framework/effects/effects_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] { kestrun::RegisterEffectsLayerTypes(); });

} // namespace
