// Registers the code-built test blackboard of code_built_actor.h.

#include "code_built_actor.h"
#include "test_setup.h"

namespace {

const test::Setup setup([] { engine::RegisterType<kestrun::test_support::ListedBlackboard>(); });

} // namespace
