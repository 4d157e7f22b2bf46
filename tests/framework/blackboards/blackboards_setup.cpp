// Registrations of the blackboards library for its test binary.

#include "framework/blackboards/blackboard_types.h"
#include "blackboard_test_support.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] {
    kestrun::RegisterBlackboardTypes();
    engine::RegisterType<kestrun::test_support::ListedBlackboard>();
});

} // namespace
