// The app's test binary registers every library the way main does.

#include "game/app/game_types.h"
#include "test_setup.h"

namespace {
const test::Setup setup([] { game::RegisterAllTypes(); });
} // namespace
