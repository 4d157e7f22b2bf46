/*
 * Moves the saved progression to a chosen level, or reads from it how many levels remain. Both
 * entry points reach the progression's numbers through Variable, which pairs the board asset with
 * a key asset and looks the value up in the global blackboards.
 */
#include "game/app/level_start.h"

#include <string>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/progression/level_list_config.h"
#include "game/level_flow/progression/level_position.h"

namespace game {

namespace {

constexpr const char* kProgressionBoard = "flow/boards/Progression";
constexpr const char* kLevelList = "flow/LevelList";

std::shared_ptr<kestrun::IVariable<int>> Variable(const char* keyPath) {
    // The casts give null for a missing asset and for one of another type alike, so callers have a
    // single failure to test.
    auto* board = dynamic_cast<kestrun::BlackboardKey*>(engine::Resources::LoadAsset(kProgressionBoard));
    auto* key = dynamic_cast<kestrun::intCVK*>(engine::Resources::LoadAsset(keyPath));
    return board == nullptr || key == nullptr ? nullptr : kestrun::GlobalBlackboardKeeper::GetVariable<int>(board, *key);
}

bool Write(const char* keyPath, int value) {
    auto variable = Variable(keyPath);
    if (variable == nullptr) {
        engine::Debug::LogError(std::string("Cannot start at a level: no progression variable ") + keyPath);
        return false;
    }
    variable->SetValue(value);
    return true;
}

LevelListConfig* LevelList() { return dynamic_cast<LevelListConfig*>(engine::Resources::LoadAsset(kLevelList)); }

} // namespace

int StartAtLevel(int levelNumber) {
    LevelListConfig* list = LevelList();
    // The list, the board and the number are all checked before the first write, so a start
    // refused by these checks leaves the progression as it was.
    if (list == nullptr || !engine::Resources::Exists(kProgressionBoard)) {
        engine::Debug::LogError(std::string("Cannot start at a level: ") + (list == nullptr ? kLevelList : kProgressionBoard) +
                                " is missing");
        return 0;
    }
    const int count = list->TotalLevelCount();
    if (levelNumber < 1 || levelNumber > count) {
        engine::Debug::LogError("Cannot start at level " + std::to_string(levelNumber) + ": the level list has " +
                                std::to_string(count) + " levels");
        return 0;
    }
    // Level numbers count from 1 and positions from 0, hence the subtraction.
    const LevelPosition at = LevelPositionAt(levelNumber - 1, count);
    // Each write runs only if the one before it succeeded. The -1 is an index no level has, so no
    // level counts as just won.
    if (!Write("flow/keys/CurrentLevelIndex", at.currentIndex) || !Write("flow/keys/LoadedLevelIndex", at.loadedIndex) ||
        !Write("flow/keys/CurrentLevelCount", at.levelCount) || !Write("flow/keys/LatestWonLevelIndex", -1))
        return 0;
    // The starting level is included: with 10 levels and a loaded index of 2, 8 are left.
    return count - at.loadedIndex;
}

int LevelsLeft() {
    LevelListConfig* list = LevelList();
    const auto loaded = Variable("flow/keys/LoadedLevelIndex");
    // The headless run takes 0 as having no levels to count and falls back to the frame count.
    if (list == nullptr || loaded == nullptr) return 0;
    const int count = list->TotalLevelCount();
    const int index = loaded->Value();
    // An index outside the list counts as the whole list still to play: of 10 levels, index 7
    // leaves 3, while -1 or 10 gives 10.
    return index >= 0 && index < count ? count - index : count;
}

} // namespace game
