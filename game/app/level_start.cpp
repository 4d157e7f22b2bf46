#include "game/app/level_start.h"

#include <string>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/progression/level_list_config.h"

namespace game {

namespace {

constexpr const char* kMainBoard = "flow/boards/Main";
constexpr const char* kLevelList = "flow/LevelList";

bool Write(const kestrun::BlackboardKey* board, const char* keyPath, int value) {
    auto* key = dynamic_cast<kestrun::intCVK*>(engine::Resources::LoadAsset(keyPath));
    auto variable = key == nullptr ? nullptr : kestrun::GlobalBlackboardKeeper::GetVariable<int>(board, *key);
    if (variable == nullptr) {
        engine::Debug::LogError(std::string("Cannot start at a level: no main blackboard variable ") + keyPath);
        return false;
    }
    variable->SetValue(value);
    return true;
}

} // namespace

int StartAtLevel(int levelNumber) {
    auto* list = dynamic_cast<LevelListConfig*>(engine::Resources::LoadAsset(kLevelList));
    auto* board = dynamic_cast<kestrun::BlackboardKey*>(engine::Resources::LoadAsset(kMainBoard));
    if (list == nullptr || board == nullptr) {
        engine::Debug::LogError(std::string("Cannot start at a level: ") + (list == nullptr ? kLevelList : kMainBoard) +
                                " is missing");
        return 0;
    }
    const int count = list->TotalLevelCount();
    if (levelNumber < 1 || levelNumber > count) {
        engine::Debug::LogError("Cannot start at level " + std::to_string(levelNumber) + ": the level list has " +
                                std::to_string(count) + " levels");
        return 0;
    }
    const int index = levelNumber - 1;
    if (!Write(board, "flow/keys/CurrentLevelIndex", index) || !Write(board, "flow/keys/LoadedLevelIndex", index) ||
        !Write(board, "flow/keys/CurrentLevelCount", levelNumber))
        return 0;
    return count - index;
}

} // namespace game
