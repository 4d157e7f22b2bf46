// Registrations of the pools, groups and value-form types for the test binary.

#include "engine/core/loop/application.h"
#include "framework/foundation/pools/pool_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] {
    kestrun::RegisterPoolTypes();
    engine::AddResetHook(&kestrun::ResetPoolState);
});

} // namespace
