/*
 * Enters the enums, dictionaries, data assets, records and missions into the engine's type
 * registry. RegisterDataTypes is the way in and runs three file-local helpers in turn. Classes
 * list their fields in their own Describe, so they are only named here, while the enums have no
 * Describe and get their name tables in this file.
 */
#include "studio/data/data_types.h"

#include "engine/core/types/type_registry.h"
#include "studio/data/data_assets.h"
#include "studio/data/item_records.h"
#include "studio/data/missions.h"

namespace velmor {

namespace {

void RegisterEnums() {
    using engine::RegisterEnum;
    // Nothing ties this table to the enum at compile time, so both must be changed together: a
    // colour added as 12 needs its own pair with 12 here.
    RegisterEnum<BasicColor>({{"Red", 0},
                              {"Green", 1},
                              {"Blue", 2},
                              {"Yellow", 3},
                              {"WarmYellow", 4},
                              {"Purple", 5},
                              {"DarkBlue", 6},
                              {"Orange", 7},
                              {"LightYellow", 8},
                              {"White", 9},
                              {"LightOrange", 10},
                              {"Black", 11}},
                             "BasicColor");
    // In both enums the entry at 0 is also the default of the field that uses it, in
    // MarketItemData and MissionData.
    RegisterEnum<ItemType>({{"Cannon", 0}, {"Ball", 1}}, "ItemType");
    RegisterEnum<LevelType>({{"Normal", 0}, {"Special", 1}}, "LevelType");
}

void RegisterDictionaryTypes() {
    using engine::RegisterType;
    RegisterType<BasicColorDictionary>();
    RegisterType<BasicColorSceneObjectDictionary>();
    RegisterType<BasicColorMaterialDictionary>();
    RegisterType<SceneobjectFloatDictionary>();
    RegisterType<IntIntDictionary>();
    RegisterType<KeyCodeIntDictionary>();
    RegisterType<IntSpriteDictionary>();
    RegisterType<IntStringDictionary>();
    RegisterType<StringStringDictionary>();
    // The data assets start here. VELMOR_DATA only declares a class, so a new asset needs a line
    // of its own in this list.
    RegisterType<BoolData>();
    RegisterType<IntData>();
    RegisterType<FloatData>();
    RegisterType<StringData>();
    RegisterType<ObjectData>();
    RegisterType<SceneObjectData>();
    RegisterType<SceneObjectListData>();
    RegisterType<IntListData>();
    RegisterType<BasicColorDictionaryData>();
    RegisterType<BasicColorSceneObjectDictionaryData>();
    RegisterType<BasicColorMaterialDictionaryData>();
    RegisterType<IntIntDictionaryData>();
    RegisterType<IntDictionaryData>();
    RegisterType<IntSpriteDictionaryData>();
    RegisterType<IntStringDictionaryData>();
    RegisterType<StringStringDictionaryData>();
}

void RegisterItemAndMissionTypes() {
    using engine::RegisterType;
    RegisterType<MarketItemData>();
    RegisterType<UpgradeItem>();
    RegisterType<UpgradeableItemData>();
    // RewardData is abstract, because Collect is pure virtual; it is registered as the base that
    // CoinRewardData names in its Describe.
    RegisterType<RewardData>();
    RegisterType<CoinRewardData>();
    RegisterType<CoinByLevelRange>();
    RegisterType<LevelIcon>();
    RegisterType<LeaderboardUser>();
    RegisterType<FakeLeaderboard>();
    RegisterType<IntLevelIconDictionary>();
    RegisterType<IntMarketItemDictionary>();
    RegisterType<IntLevelIconDictionaryData>();
    RegisterType<IntMarketItemDictionaryData>();
    RegisterType<MarketItemListData>();
    RegisterType<RewardListData>();
    RegisterType<CoinByLevelRangeListData>();
    RegisterType<LeaderboardData>();
    RegisterType<MissionData>();
    RegisterType<MissionGroupData>();
    RegisterType<IntMissionDictionary>();
    RegisterType<MissionGroupListData>();
    RegisterType<MissionDictionaryData>();
    RegisterType<MissionListData>();
    RegisterType<LevelListMissionProxy>();
}

} // namespace

// The records come last and build on earlier entries: CoinRewardData, for example, refers to
// IntData, which the second helper has registered by then.
void RegisterDataTypes() {
    RegisterEnums();
    RegisterDictionaryTypes();
    RegisterItemAndMissionTypes();
}

} // namespace velmor
