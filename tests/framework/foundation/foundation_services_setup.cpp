// Registrations of the foundation's service types for this test binary.

#include "framework/foundation/services/foundation_service_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] { kestrun::RegisterFoundationServiceTypes(); });

} // namespace
