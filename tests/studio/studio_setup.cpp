// Registrations of the studio library for its test binary.

#include "framework/blackboards/blackboard_types.h"
#include "studio/studio_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] {
    kestrun::RegisterBlackboardTypes();
    velmor::RegisterStudioTypes();
});

} // namespace
