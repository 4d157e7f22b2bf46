#pragma once
// The road's first step after the save files are read: checks the
// progression the progression blackboard read back, moves on past a level
// that was won before the player left its result screen, and says where the
// player stands:
//
//   "Progress: new game at level 1 (Level1), saved in /home/p/.local/share/rope_game"
//   "Progress: continuing at level 4 (Level4) with 120 coins and 9 stars, saved in ..."
//
//   {"type": "SavedProgress", "fields": {"ProgressionBoard": "flow/boards/Progression",
//     "LevelList": "flow/LevelList", "CurrentLevelIndex": "flow/keys/CurrentLevelIndex", ...}}
//
// It runs when the main scene is created, after the blackboards above it
// (they read their files as they are created), before the first level loads.
// Values no player could have reached (a negative level index) are logged
// with the file and start that level afresh; the loaded index and the level
// number are always made to agree with the level index.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/meta/inventory/data/inventory_keys.h"
#include "game/meta/inventory/items/item_key_provider.h"

namespace game {

class LevelListConfig;

class SavedProgress : public engine::Component {
public:
    engine::Ref<kestrun::BlackboardKey> ProgressionBoard;
    engine::Ref<LevelListConfig> LevelList;
    engine::Ref<kestrun::intCVK> CurrentLevelIndex;
    engine::Ref<kestrun::intCVK> LoadedLevelIndex;
    engine::Ref<kestrun::intCVK> CurrentLevelCount;
    // The progression index of the last level won (-1: none yet).
    engine::Ref<kestrun::intCVK> LatestWonLevelIndex;
    engine::Ref<kestrun::intCVK> TotalStars;
    // The coins it tells: the coin's count in the player inventory.
    engine::Ref<kestrun::BlackboardKey> PlayerInventoryBoard;
    engine::Ref<InventoryDataCVK> PlayerInventory;
    engine::Ref<ItemKeyProvider> Coin;

    void Awake() override;

    static void Describe(engine::TypeBuilder<SavedProgress>& t);

private:
    int Read(const kestrun::intCVK* key, const kestrun::BlackboardKey* board) const;
    int Coins() const;
    void Write(const kestrun::intCVK* key, int value) const;
};

} // namespace game
