/*
 * Drives shop items, upgradeable items, a coin reward and a fake leaderboard through their public
 * calls and checks what they report, save and log. Item state goes through the shared save file
 * kItemSaveFile, under keys made of the item's name and a suffix such as "_IsUnlocked" or
 * "_Index". The name therefore has to be set before an item loads or saves. Tests imitate a
 * restart by clearing the store's cache and loading again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/save/save_game_store.h"
#include "studio/data/item_records.h"

namespace {

using engine::SaveGameStore;
using velmor::kItemSaveFile;
using velmor::MarketItemData;
using velmor::UpgradeableItemData;

// An item loaded as the game loads it: named, then enabled.
template <class T>
T* Item(const std::string& name) {
    T* item = engine::DataAsset::Create<T>();
    item->SetName(name);
    // Initialize comes after SetName, because the saved flags are looked up under the item's name.
    if constexpr (std::is_same_v<T, MarketItemData>) {
        item->Initialize();
    }
    return item;
}

// Lets a test author the private fields and reload the saved step.
class TestUpgradeable : public UpgradeableItemData {
public:
    void Author(std::vector<int> costs) {
        // Replaces the whole list, so a cost's position in the argument is its step number.
        UpgradeItems.clear();
        for (int cost : costs) UpgradeItems.push_back({cost, {}});
    }
    // Awake reads the saved step again, so SetName must have run first.
    void Reload() { Awake(); }
};

TEST(ItemRecords, FreshInstallIsLockedNotGainedAndAtStepZero) {
    auto* cannon = Item<MarketItemData>("Cannon");
    EXPECT_TRUE(cannon->IsInitialized());
    EXPECT_FALSE(cannon->isUnlocked());
    EXPECT_FALSE(cannon->Gained());
    EXPECT_EQ(cannon->FirstLetter(), "D");

    auto* barrel = engine::DataAsset::Create<TestUpgradeable>();
    barrel->SetName("Barrel");
    barrel->Reload();
    EXPECT_EQ(barrel->GetUpgradeIndex(), 0);
    // Loading defaults must not write anything: neither item may create the save file.
    EXPECT_FALSE(SaveGameStore::FileExists(kItemSaveFile));
}

TEST(ItemRecords, UnlockSavesOnlyTheUnlockedFlagAndGainSavesBoth) {
    auto* hat = Item<MarketItemData>("Hat");
    engine::LogCapture log;
    hat->Unlock();
    EXPECT_TRUE(log.Contains("Item unlock called: Hat"));
    EXPECT_TRUE(hat->isUnlocked());
    EXPECT_FALSE(hat->Gained());
    EXPECT_TRUE(SaveGameStore::Load("Hat_IsUnlocked", kItemSaveFile, false));
    // HasKey is used because Load with a default of false cannot tell an absent key from a saved
    // false.
    EXPECT_FALSE(SaveGameStore::HasKey("Hat_Gained", kItemSaveFile));

    auto* cape = Item<MarketItemData>("Cape");
    // Gain is called on a locked item, so it has to set and save the unlocked flag as well.
    cape->Gain();
    EXPECT_TRUE(SaveGameStore::Load("Cape_IsUnlocked", kItemSaveFile, false));
    EXPECT_TRUE(SaveGameStore::Load("Cape_Gained", kItemSaveFile, false));

    // A restart reads both back.
    SaveGameStore::ClearCache();
    log.Clear();
    auto* again = Item<MarketItemData>("Cape");
    EXPECT_TRUE(again->isUnlocked());
    EXPECT_TRUE(again->Gained());
    EXPECT_TRUE(log.Contains("Item is unlocked : Cape"));
}

TEST(ItemRecords, UpgradesOfferEachCostUntilTheLastStep) {
    auto* barrel = engine::DataAsset::Create<TestUpgradeable>();
    barrel->SetName("Barrel");
    barrel->Author({0, 100, 250});

    EXPECT_TRUE(barrel->IsUpgradeable());
    // The cost offered is that of the next step: index 0 gives 100, index 1 gives 250, and index 2
    // has no successor and gives -1.
    EXPECT_EQ(barrel->GetCost(), 100);
    EXPECT_TRUE(barrel->Upgrade());
    EXPECT_EQ(barrel->GetCost(), 250);
    EXPECT_TRUE(barrel->Upgrade());
    EXPECT_EQ(SaveGameStore::Load("Barrel_Index", kItemSaveFile, 0), 2);

    EXPECT_FALSE(barrel->IsUpgradeable());
    EXPECT_EQ(barrel->GetCost(), -1);
    EXPECT_EQ(barrel->GetNextUpgradeIcon(), nullptr);
    SaveGameStore::Save("Barrel_Index", 2, kItemSaveFile);
    EXPECT_FALSE(barrel->Upgrade());
    EXPECT_EQ(barrel->GetUpgradeIndex(), 2);

    SaveGameStore::ClearCache();
    barrel->Reload();
    EXPECT_EQ(barrel->GetUpgradeIndex(), 2);
}

TEST(ItemRecords, CoinRewardAddsToTheCounterThroughItsHandlers) {
    auto* coins = engine::DataAsset::Create<velmor::IntData>();
    coins->SetData(10);
    int notified = 0;
    // Subscribed after the starting value is set, so the 35 seen below comes from Collect.
    coins->OnValueChanged += [&notified](int v) { notified = v; };
    auto* reward = engine::DataAsset::Create<velmor::CoinRewardData>();
    reward->CoinData = coins;
    reward->CoinAmount = 25;

    reward->Collect();
    EXPECT_EQ(coins->Data(), 35);
    EXPECT_EQ(notified, 35);
    EXPECT_EQ(reward->ToString(), "25");

    reward->CoinData = nullptr;
    engine::LogCapture log;
    // Without a counter, Collect logs a single error and returns.
    reward->Collect();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST(ItemRecords, LeaderboardGradation) {
    velmor::FakeLeaderboard board({{5, 10, 40}, {6, 8, 30}});
    // 5 and 6 match the first number of a row and return its third. 3, below both, gives 100, and
    // 9, above both, gives 1.
    EXPECT_EQ(board.GetGradation(3), 100);
    EXPECT_EQ(board.GetGradation(5), 40);
    EXPECT_EQ(board.GetGradation(6), 30);
    EXPECT_EQ(board.GetGradation(9), 1);
}

} // namespace
