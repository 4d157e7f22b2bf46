/*
 * Corrects the progression in a single pass through Awake: it reads the level index, repairs it,
 * lets LevelPositionAt derive the matching values, writes those back to the progression board and
 * logs a summary. ProgressionBoard and CurrentLevelIndex are required. The other fields may stay
 * empty, because Read and Coins give 0 for what is missing and Write skips it.
 */
#include "game/level_flow/road/saved_progress.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/save/save_game_store.h"
#include "framework/blackboards/save_files/blackboard_save_file.h"
#include "game/level_flow/progression/level_list_config.h"
#include "game/level_flow/progression/level_position.h"

namespace game {

// A missing key and a stored zero both read as 0, and 0 is also the first level's index. That is
// why Awake tests the LatestWonLevelIndex reference itself before it compares the value.
int SavedProgress::Read(const kestrun::intCVK* key, const kestrun::BlackboardKey* board) const {
    if (key == nullptr) return 0;
    const auto variable = key->GetGlobal(board);
    return variable == nullptr ? 0 : variable->Value();
}

int SavedProgress::Coins() const {
    if (PlayerInventory == nullptr || Coin == nullptr) return 0;
    const auto variable = PlayerInventory->GetGlobal(PlayerInventoryBoard.get());
    // The variable may exist and still hold no inventory, so both are tested before the coin is
    // counted.
    const InventoryDataRef inventory = variable == nullptr ? nullptr : variable->Value();
    return inventory == nullptr ? 0 : inventory->GetItemCount(Coin->KeyText());
}

void SavedProgress::Write(const kestrun::intCVK* key, int value) const {
    if (key == nullptr) return;
    if (const auto variable = key->GetGlobal(ProgressionBoard.get())) variable->SetValue(value);
}

void SavedProgress::Awake() {
    const kestrun::BlackboardKey* board = ProgressionBoard.get();
    if (board == nullptr || CurrentLevelIndex.get() == nullptr) {
        engine::Debug::LogError("SavedProgress " + name() + ": ProgressionBoard and CurrentLevelIndex are needed.", this);
        // Leaves the board exactly as it was read; no position is derived or written.
        return;
    }
    const std::string file = (engine::SaveGameStore::Folder() / kestrun::BlackboardSaveFile::FileName(*board)).string();
    int index = Read(CurrentLevelIndex.get(), board);
    if (index < 0) {
        engine::Debug::LogWarning("Saved progress " + file + ": CurrentLevelIndex " + std::to_string(index) +
                                      " is no level; starting at level 1.",
                                  this);
        index = 0;
    }
    // Won, but left on the result screen before its next button.
    if (LatestWonLevelIndex.get() != nullptr && Read(LatestWonLevelIndex.get(), board) == index) ++index;
    // With a saved index of 3 and a latest won index of 3, index is 4 by now; with a latest won
    // index of 2 it is still 3. A missing list counts as 0 levels, which also keeps the log below
    // from asking it for a level name.
    const int listCount = LevelList.get() == nullptr ? 0 : LevelList->TotalLevelCount();
    const LevelPosition at = LevelPositionAt(index, listCount);
    Write(CurrentLevelIndex.get(), at.currentIndex);
    Write(LoadedLevelIndex.get(), at.loadedIndex);
    Write(CurrentLevelCount.get(), at.levelCount);

    // Stars and coins serve only the log line and are not written back.
    const int stars = Read(TotalStars.get(), board);
    const int coins = Coins();
    const std::string level = "level " + std::to_string(at.levelCount) +
                              (listCount > 0 ? " (" + LevelList->GetLevel(at.loadedIndex) + ")" : std::string());
    const std::string where = ", saved in " + engine::SaveGameStore::Folder().string();
    // All three must be zero for a new game: index 0 with 5 coins is logged as continuing.
    if (at.currentIndex == 0 && stars == 0 && coins == 0)
        engine::Debug::Log("Progress: new game at " + level + where, this);
    else
        engine::Debug::Log("Progress: continuing at " + level + " with " + std::to_string(coins) + " coins and " +
                               std::to_string(stars) + " stars" + where,
                           this);
}

void SavedProgress::Describe(engine::TypeBuilder<SavedProgress>& t) {
    t.Base<engine::Component>()
        .Field<&SavedProgress::ProgressionBoard>("ProgressionBoard")
        .Field<&SavedProgress::LevelList>("LevelList")
        .Field<&SavedProgress::CurrentLevelIndex>("CurrentLevelIndex")
        .Field<&SavedProgress::LoadedLevelIndex>("LoadedLevelIndex")
        .Field<&SavedProgress::CurrentLevelCount>("CurrentLevelCount")
        .Field<&SavedProgress::LatestWonLevelIndex>("LatestWonLevelIndex")
        .Field<&SavedProgress::TotalStars>("TotalStars")
        .Field<&SavedProgress::PlayerInventoryBoard>("PlayerInventoryBoard")
        .Field<&SavedProgress::PlayerInventory>("PlayerInventory")
        .Field<&SavedProgress::Coin>("Coin");
}

} // namespace game
