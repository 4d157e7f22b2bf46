// The app's test binary registers every library the way main does, and
// keeps one test's saved progress from reaching the next: a test that loads
// the main scene without a save folder of its own starts a new game.

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "engine/save/save_game_store.h"
#include "game/app/game_types.h"
#include "game/app/save_location.h"
#include "test_setup.h"

namespace {

// Told after the engine's reset listener (test ends go in reverse order), so
// the store's folder is the binary's scratch folder again.
class ForgetSavedProgress : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        std::error_code ignored;
        if (std::filesystem::is_directory(engine::SaveGameStore::Folder(), ignored))
            game::ResetProgress(engine::SaveGameStore::Folder());
    }
};

const test::Setup setup([] {
    game::RegisterAllTypes();
    testing::UnitTest::GetInstance()->listeners().Append(new ForgetSavedProgress);
});

} // namespace
