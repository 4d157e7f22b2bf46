// Registrations of the foundation library for its test binary.

#include "engine/core/loop/application.h"
#include "framework/foundation/events/action_key_listener.h"
#include "framework/foundation/events/event_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] {
    kestrun::RegisterEventTypes();
    kestrun::UseValueFormForActionKeys();
    engine::AddResetHook(&kestrun::ResetEventState);
});

} // namespace
