// The player's coins across runs of the game: earned in levels 1 and 2,
// saved with the player board when the run quits, and there again in a new
// run on the same save folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/content/resources.h"
#include "engine/save/save_game_store.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "game/meta/inventory/data/inventory_keys.h"
#include "level_play.h"

namespace game::test {
namespace {

// Levels 1 and 2 are played on an emptied folder, then level 1 again on the same folder, and the
// coins found at the second start must equal those earned in the first run. Each inventory is read
// in the callback given to the play helper, through the player board's global variable. The folder
// must stay in place between the two runs.
constexpr const char* kCoin = "Currency=Coin";

std::shared_ptr<InventoryData> PlayerInventory() {
    auto* key = engine::Resources::Load<InventoryDataCVK>("inventory/keys/PlayerInventory");
    auto* board = engine::Resources::Load<kestrun::BlackboardKey>("inventory/boards/Player");
    auto variable = key != nullptr ? key->GetGlobal(board) : nullptr;
    return variable ? variable->Value() : nullptr;
}

TEST(InventoryProgress, CoinsEarnedInTwoLevelsAreThereInTheNextRun) {
    // The process id keeps test processes running side by side out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("inventory-progress-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::SaveGameStore::SetFolder(folder);

    // -1 marks a callback that never ran, since 0 is the expected count.
    int startCoins = -1;
    // Holding the first inventory keeps its address from being reused, so the later pointer
    // comparison is reliable.
    std::shared_ptr<InventoryData> first;
    const LevelPlay earned = PlayLevels("content", 1, 2, [&] {
        first = PlayerInventory();
        ASSERT_NE(first, nullptr);
        startCoins = first->GetItemCount(kCoin);
    });
    ASSERT_EQ(earned.records.size(), 2u);
    EXPECT_EQ(startCoins, 0) << "a new player starts with the authored count";
    const int coins = earned.records[0].coins + earned.records[1].coins;
    EXPECT_EQ(coins, 80);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetItemCount(kCoin), coins);
    EXPECT_TRUE(engine::SaveGameStore::FileExists("Player.save")) << "written when the run quit";

    int shown = -1;
    // Solution -1 draws nothing: the level is lost and the count stays at the restored 80.
    const LevelPlay next = PlayLevel(1, -1, [&] {
        std::shared_ptr<InventoryData> restored = PlayerInventory();
        ASSERT_NE(restored, nullptr);
        EXPECT_NE(restored, first) << "a new run reads its own inventory from the file";
        shown = restored->GetItemCount(kCoin);
    });
    EXPECT_FALSE(next.record.won);
    EXPECT_EQ(shown, coins);
    EXPECT_EQ(next.errors, 0) << next.firstError;
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace game::test
