// Registrations of the fields library for its test binary.

#include "framework/blackboards/blackboard_types.h"
#include "framework/fields/field_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] {
    kestrun::RegisterBlackboardTypes();
    kestrun::RegisterFieldTypes();
});

} // namespace
