#pragma once
// The library's records of ownable things: a market item that is unlocked
// and gained, an item with a chain of paid upgrades, coin rewards, coins by
// level band, icons by level and a prepared leaderboard. The flags and the
// upgrade step live in the save-game store under the asset's name and are
// only ever raised:
//
//   name + "_IsUnlocked" (bool), name + "_Gained" (bool), name + "_Index" (int)

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "studio/data/data_assets.h"

namespace velmor {

// The save-game file that holds the item records.
inline constexpr std::string_view kItemSaveFile = "items.save";

enum class ItemType : int { Cannon = 0, Ball = 1 };

class MarketItemData : public engine::DataAsset {
public:
    ItemType Type = ItemType::Cannon;

    // Loads both flags; also run when the asset is enabled.
    void Initialize();
    void Unlock();
    // Unlocks, then gains whatever gainOnUnlock says.
    void Gain();

    engine::Sprite* Icon() const { return icon_.get(); }
    const std::string& MarketLabel() const { return marketLabel_; }
    const std::string& FirstLetter() const { return firstLetter_; }
    int Price() const { return price_; }
    float GiftboxPreviewScale() const { return giftboxPreviewScale_; }
    bool GainedOnUnlock() const { return gainOnUnlock_; }
    bool isUnlocked() const { return isUnlocked_; }
    bool Gained() const { return gained_; }
    bool IsInitialized() const { return isInitialized_; }

    static void Describe(engine::TypeBuilder<MarketItemData>& t);

protected:
    void Awake() override { Initialize(); }

private:
    engine::Ref<engine::Sprite> icon_;
    std::string firstLetter_ = "D";
    std::string marketLabel_;
    bool gainOnUnlock_ = false;
    int price_ = 0;
    float giftboxPreviewScale_ = 0.0f;
    bool isUnlocked_ = false;
    bool gained_ = false;
    bool isInitialized_ = false;
};

struct UpgradeItem {
    int Cost = 0;
    engine::Ref<engine::Sprite> Icon;

    static void Describe(engine::TypeBuilder<UpgradeItem>& t);
};

// Entry 0 is the starting step, entry k the k-th upgrade.
class UpgradeableItemData : public engine::DataAsset {
public:
    int GetUpgradeIndex() const { return currentIndex; }
    bool IsUpgradeable() const { return currentIndex + 1 < static_cast<int>(UpgradeItems.size()); }
    // -1 when not upgradeable.
    int GetCost() const;
    engine::Sprite* GetNextUpgradeIcon() const;
    // Charges nothing: the caller pays GetCost() first.
    bool Upgrade();

    std::vector<UpgradeItem>& upgradeItems() { return UpgradeItems; }

    static void Describe(engine::TypeBuilder<UpgradeableItemData>& t);

protected:
    void Awake() override;
    virtual void OnUpgrade();

    std::vector<UpgradeItem> UpgradeItems;
    int currentIndex = 0;
};

class RewardData : public engine::DataAsset {
public:
    virtual void Collect() = 0;

    static void Describe(engine::TypeBuilder<RewardData>& t) { t.Base<engine::DataAsset>(); }
};

class CoinRewardData : public RewardData {
public:
    engine::Ref<IntData> CoinData;
    int CoinAmount = 0;

    std::string ToString() const override { return std::to_string(CoinAmount); }
    void Collect() override;

    static void Describe(engine::TypeBuilder<CoinRewardData>& t);
};

struct CoinByLevelRange {
    int MinLevel = 0;
    int MaxLevel = 0;
    int Coin = 0;

    static void Describe(engine::TypeBuilder<CoinByLevelRange>& t);
};

struct LevelIcon {
    engine::Ref<engine::Sprite> Icon;
    engine::Color Color;

    friend bool operator==(const LevelIcon&, const LevelIcon&) = default;
    static void Describe(engine::TypeBuilder<LevelIcon>& t);
};

struct LeaderboardUser {
    int Level = 0;
    int UserCount = 0;
    int Total = 0;

    static void Describe(engine::TypeBuilder<LeaderboardUser>& t);
};

class FakeLeaderboard {
public:
    std::vector<LeaderboardUser> Data;
    engine::OrderedMap<int, int> LevelPercDictionary;

    FakeLeaderboard() = default;
    explicit FakeLeaderboard(std::vector<LeaderboardUser> data);

    // Builds the table from Data (nothing for an empty Data).
    void Build();
    // 100 below the first listed level, the listed total, else 1.
    int GetGradation(int level) const;

    static void Describe(engine::TypeBuilder<FakeLeaderboard>& t);

private:
    int minLevel_ = 0;
};

VELMOR_DICTIONARY(IntLevelIconDictionary, int, LevelIcon)
VELMOR_DICTIONARY(IntMarketItemDictionary, int, engine::Ref<MarketItemData>)
VELMOR_DATA(IntLevelIconDictionaryData, IntLevelIconDictionary)
VELMOR_DATA(IntMarketItemDictionaryData, IntMarketItemDictionary)
VELMOR_DATA(MarketItemListData, std::vector<engine::Ref<MarketItemData>>)
VELMOR_DATA(RewardListData, std::vector<engine::Ref<RewardData>>)
VELMOR_DATA(CoinByLevelRangeListData, std::vector<CoinByLevelRange>)

// The leaderboard's table is built whenever its value is (re)loaded.
class LeaderboardData : public ScriptableObjectData<FakeLeaderboard> {
public:
    static void Describe(engine::TypeBuilder<LeaderboardData>& t) { t.Base<ScriptableObjectData<FakeLeaderboard>>(); }

protected:
    void OnEnable() override;
};

} // namespace velmor
