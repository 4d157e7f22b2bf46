// Registrations of the variables library for its test binary.

#include "framework/foundation/events/event_types.h"
#include "framework/variables/variable_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] {
    kestrun::RegisterEventTypes();
    kestrun::RegisterVariableTypes();
});

} // namespace
