// Registrations of the navigation library for its test binary.

#include "engine/navigation/navigation_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] { engine::RegisterNavigationTypes(); });

} // namespace
