/*
 * Keeps the progress of ownable items in the save-game store, pays out coin rewards and answers
 * leaderboard lookups. Market and upgradeable items load their state in Awake, hold it in memory
 * and write each change back at once, under keys made from the asset's name. Coin rewards go
 * through a shared IntData counter instead. The leaderboard saves nothing here: its lookup table
 * is derived from authored rows and has to be built before it is queried.
 */
#include "studio/data/item_records.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/save/save_game_store.h"

namespace velmor {

namespace {
using engine::SaveGameStore;

// The name is the whole identity of an item: an asset called Ball1 uses "Ball1_IsUnlocked". Two
// assets with one name share their entries, and a renamed asset no longer finds its old ones.
std::string UnlockedKey(const engine::Object& item) { return item.name() + "_IsUnlocked"; }
std::string GainedKey(const engine::Object& item) { return item.name() + "_Gained"; }
std::string IndexKey(const engine::Object& item) { return item.name() + "_Index"; }
} // namespace

// Replaces both flags with the stored values, or false where nothing is stored. Repeating it is
// harmless to progress, as Unlock and Gain write to the store when they set a flag.
void MarketItemData::Initialize() {
    isUnlocked_ = SaveGameStore::Load(UnlockedKey(*this), kItemSaveFile, false);
    if (isUnlocked_) engine::Debug::Log("Item is unlocked : " + name(), this);
    gained_ = SaveGameStore::Load(GainedKey(*this), kItemSaveFile, false);
    isInitialized_ = true;
}

// An item that is already unlocked is logged and saved again. Neither this nor Gain looks at
// price_.
void MarketItemData::Unlock() {
    engine::Debug::Log("Item unlock called: " + name(), this);
    isUnlocked_ = true;
    SaveGameStore::Save(UnlockedKey(*this), true, kItemSaveFile);
    // Without gainOnUnlock_ the item stays unlocked but not gained until Gain runs.
    if (gainOnUnlock_) {
        gained_ = true;
        SaveGameStore::Save(GainedKey(*this), true, kItemSaveFile);
    }
}

// Going through Unlock first means that an item gained here is unlocked as well.
void MarketItemData::Gain() {
    Unlock();
    gained_ = true;
    SaveGameStore::Save(GainedKey(*this), true, kItemSaveFile);
}

void MarketItemData::Describe(engine::TypeBuilder<MarketItemData>& t) {
    using engine::FieldAccess;
    t.Base<engine::DataAsset>()
        .Field<&MarketItemData::icon_>("icon", FieldAccess::Private)
        .Field<&MarketItemData::firstLetter_>("FirstLetter", FieldAccess::Private)
        .Field<&MarketItemData::marketLabel_>("marketLabel", FieldAccess::Private)
        .Field<&MarketItemData::gainOnUnlock_>("gainOnUnlock", FieldAccess::Private)
        .Field<&MarketItemData::price_>("price", FieldAccess::Private)
        .Field<&MarketItemData::giftboxPreviewScale_>("giftboxPreviewScale", FieldAccess::Private)
        .Field<&MarketItemData::Type>("Type")
        .RuntimeField<&MarketItemData::isUnlocked_>("isUnlocked")
        .RuntimeField<&MarketItemData::gained_>("Gained")
        .RuntimeField<&MarketItemData::isInitialized_>("IsInitialized");
}

void UpgradeItem::Describe(engine::TypeBuilder<UpgradeItem>& t) {
    t.Field<&UpgradeItem::Cost>("Cost").Field<&UpgradeItem::Icon>("Icon");
}

// The loaded step is not clamped to the list; a step at or past the last entry just makes
// IsUpgradeable false.
void UpgradeableItemData::Awake() { currentIndex = SaveGameStore::Load(IndexKey(*this), kItemSaveFile, 0); }

// The cost belongs to the step being reached. With three entries and currentIndex 1 this is the
// cost of entry 2; at currentIndex 2 the test 3 < 3 fails and the result is -1.
int UpgradeableItemData::GetCost() const {
    return IsUpgradeable() ? UpgradeItems[static_cast<size_t>(currentIndex + 1)].Cost : -1;
}

// Null can mean the end of the chain or a next entry without an icon; IsUpgradeable tells them
// apart.
engine::Sprite* UpgradeableItemData::GetNextUpgradeIcon() const {
    return IsUpgradeable() ? UpgradeItems[static_cast<size_t>(currentIndex + 1)].Icon.get() : nullptr;
}

bool UpgradeableItemData::Upgrade() {
    if (!IsUpgradeable()) return false;
    OnUpgrade();
    return true;
}

// Does no range check, as Upgrade has done it. An override that does not call this version neither
// advances nor saves the step.
void UpgradeableItemData::OnUpgrade() {
    ++currentIndex;
    SaveGameStore::Save(IndexKey(*this), currentIndex, kItemSaveFile);
}

void UpgradeableItemData::Describe(engine::TypeBuilder<UpgradeableItemData>& t) {
    t.Base<engine::DataAsset>()
        .Field<&UpgradeableItemData::UpgradeItems>("UpgradeItems", engine::FieldAccess::Protected)
        .RuntimeField<&UpgradeableItemData::currentIndex>("currentIndex", engine::FieldAccess::Protected);
}

void CoinRewardData::Collect() {
    IntData* coins = CoinData.get();
    if (coins == nullptr) {
        engine::Debug::LogError("CoinRewardData: no coin counter to collect into", this);
        return;
    }
    // SetData, rather than a write through Data(), lets the counter's watchers hear of the change.
    // Each call pays again: 100 with a CoinAmount of 25 becomes 125, then 150.
    coins->SetData(coins->Data() + CoinAmount);
}

void CoinRewardData::Describe(engine::TypeBuilder<CoinRewardData>& t) {
    t.Base<RewardData>().Field<&CoinRewardData::CoinData>("CoinData").Field<&CoinRewardData::CoinAmount>("CoinAmount");
}

void CoinByLevelRange::Describe(engine::TypeBuilder<CoinByLevelRange>& t) {
    t.Field<&CoinByLevelRange::MinLevel>("MinLevel")
        .Field<&CoinByLevelRange::MaxLevel>("MaxLevel")
        .Field<&CoinByLevelRange::Coin>("Coin");
}

void LevelIcon::Describe(engine::TypeBuilder<LevelIcon>& t) {
    t.Field<&LevelIcon::Icon>("Icon").Field<&LevelIcon::Color>("Color");
}

void LeaderboardUser::Describe(engine::TypeBuilder<LeaderboardUser>& t) {
    t.Field<&LeaderboardUser::Level>("Level")
        .Field<&LeaderboardUser::UserCount>("UserCount")
        .Field<&LeaderboardUser::Total>("Total");
}

FakeLeaderboard::FakeLeaderboard(std::vector<LeaderboardUser> data) : Data(std::move(data)) { Build(); }

void FakeLeaderboard::Build() {
    LevelPercDictionary.Clear();
    if (Data.empty()) return;
    // The first row stands for the lowest level, so rows must start with it. If 10 came before 5,
    // GetGradation(5) would return 100 and never reach its row.
    minLevel_ = Data.front().Level;
    for (const LeaderboardUser& row : Data) {
        // A level listed twice keeps its first total.
        if (!LevelPercDictionary.Insert(row.Level, row.Total))
            engine::Debug::LogError("FakeLeaderboard: level " + std::to_string(row.Level) + " is listed twice");
    }
}

// Only exact levels match. With rows 10 (total 80) and 20 (total 60), level 5 gives 100, level 20
// gives 60, and levels 15 and 30 give 1.
int FakeLeaderboard::GetGradation(int level) const {
    if (level < minLevel_) return 100;
    if (const int* total = LevelPercDictionary.Find(level)) return *total;
    return 1;
}

void FakeLeaderboard::Describe(engine::TypeBuilder<FakeLeaderboard>& t) {
    // The table and minLevel_ are not described, so a loaded leaderboard needs Build before use.
    t.Field<&FakeLeaderboard::Data>("Data");
}

void LeaderboardData::OnEnable() {
    // The base copies SerializedData over the live value, so Build must come after it or its table
    // would be overwritten. SetData does not pass through here; a leaderboard given to it should
    // already be built.
    ScriptableObjectData<FakeLeaderboard>::OnEnable();
    Data().Build();
}

} // namespace velmor
