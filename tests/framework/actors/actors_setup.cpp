// Registrations of the actor layer for its test binary.

#include "framework/actors/registration/actor_types.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] { kestrun::RegisterActorTypes(); });

} // namespace
