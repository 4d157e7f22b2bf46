// Test main: every test starts from a clean engine (no objects, scenes,
// routines, clock or random state left by the one before).

#include <gtest/gtest.h>

#include "engine/core/loop/application.h"
#include "engine/core/core_types.h"
#include "engine/save/save_game_store.h"
#include "engine/save/save_state.h"
#include "test_setup.h"

#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

std::vector<void (*)()>& Setups() {
    static std::vector<void (*)()> setups;
    return setups;
}

} // namespace

test::Setup::Setup(void (*setup)()) { Setups().push_back(setup); }

namespace {

// Saves of a test that sets no folder of its own land here, never in the repo.
std::string ScratchSaveFolder() {
    auto folder = std::filesystem::temp_directory_path() / ("kestrun-tests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder.string();
}

class EngineResetListener : public testing::EmptyTestEventListener {
public:
    explicit EngineResetListener(std::string folder) : folder_(std::move(folder)) {}

private:
    void OnTestStart(const testing::TestInfo&) override { Reset(); }
    void OnTestEnd(const testing::TestInfo&) override { Reset(); }
    void Reset() {
        engine::ResetEngineState();
        engine::SaveGameStore::SetFolder(folder_);
    }
    std::string folder_;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::RegisterCoreTypes();
    engine::AddResetHook(&engine::ResetSaveState);
    for (auto* setup : Setups()) setup();
    const std::string folder = ScratchSaveFolder();
    testing::UnitTest::GetInstance()->listeners().Append(new EngineResetListener(folder));
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
