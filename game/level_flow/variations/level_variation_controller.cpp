/*
 * Turns the remote variation number into an index and copies that entry of each parallel array
 * into global variables, the level list and the item blackboards. Signals drive it: the
 * remote-data signal runs Initialize, which applies by force and then watches the number for one
 * change, while the game-start signal applies only a changed index. SetLevelListData is the single
 * path for all of them. It also remembers the applied mission dictionary in active_, from which
 * Find later answers the tutorial checks.
 */
#include "game/level_flow/variations/level_variation_controller.h"

#include "engine/core/diagnostics/debug.h"
#include "game/level_flow/variations/knotwarden_mission_data.h"

namespace game {

namespace {

// Lets the log line below name an unset reference instead of dereferencing null.
std::string TextOf(const engine::Object* object) { return object != nullptr ? object->name() : "null"; }

} // namespace

// Only two signals are registered here. The main UI signal is registered on demand by
// OnVariationChanged.
void LevelVariationController::Awake() {
    if (auto* signal = SetRemoteDataSignal.get())
        signal->Register(kestrun::Action<>(this, &LevelVariationController::Initialize));
    if (auto* signal = GameStartedEvent.get())
        signal->Register(kestrun::Action<>(this, &LevelVariationController::OnGameStarted));
}

void LevelVariationController::OnDestroy(bool applicationQuitting) {
    Component::OnDestroy(applicationQuitting);
    if (auto* signal = SetRemoteDataSignal.get())
        signal->Unregister(kestrun::Action<>(this, &LevelVariationController::Initialize));
    if (auto* signal = GameStartedEvent.get())
        signal->Unregister(kestrun::Action<>(this, &LevelVariationController::OnGameStarted));
    // Covers a controller destroyed while it still waits for the main UI.
    if (auto* signal = OnMainUIInitializedSignal.get())
        signal->Unregister(kestrun::Action<>(this, &LevelVariationController::OnMainUIInitialized));
    if (watched_)
        watched_->onVariableValueChanged() -= kestrun::Action<int>(this, &LevelVariationController::OnVariationChanged);
    // Clears the mission source only if it is still this controller, so one that has registered
    // itself since then stays in place.
    if (TutorialMissions::Current() == this) TutorialMissions::Set(nullptr);
}

// Can run many times, once per raise of the remote-data signal. The global fields are resolved
// first because SetLevelListData reads and writes them.
void LevelVariationController::Initialize() {
    LevelVariationData.Get(nullptr);
    ActiveItemUnlockLevelDictionaryData.Get(nullptr);
    ActiveLevelMapIconDictionaryData.Get(nullptr);
    RepresentationListData.Get(nullptr);
    VehicleMarketRepresentationListData.Get(nullptr);
    ActiveMissionDictionaryData.Get(nullptr);
    // Until the first dictionary is applied, active_ is empty and Find returns nothing for every
    // level.
    TutorialMissions::Set(this);
    SetLevelListData(true);
    // One watch at a time, however often the remote values arrive.
    if (watched_)
        watched_->onVariableValueChanged() -= kestrun::Action<int>(this, &LevelVariationController::OnVariationChanged);
    // Watches the variable that the field resolves to now, which need not be the one watched
    // before.
    watched_ = LevelVariationData.Get(nullptr);
    if (watched_)
        watched_->onVariableValueChanged() += kestrun::Action<int>(this, &LevelVariationController::OnVariationChanged);
    if (IVariationAds* ads = VariationServices::Ads()) ads->OpenBanner();
}

// Handles one change per watch. The new number is not taken from the parameter but read again from
// LevelVariationData in SetLevelListData. Later changes are picked up at the next game start, or
// by a new watch after the next Initialize.
void LevelVariationController::OnVariationChanged(int) {
    if (watched_)
        watched_->onVariableValueChanged() -= kestrun::Action<int>(this, &LevelVariationController::OnVariationChanged);
    // Emptying the pointer tells Initialize and OnDestroy that there is no watch left to remove.
    watched_.reset();
    SetLevelListData(true);
    // Initialize may start a new watch before the main UI is up, so a second change can arrive
    // here. The flag keeps the handler from being registered twice.
    if (auto* signal = OnMainUIInitializedSignal.get(); signal != nullptr && !waitingForMainUI_) {
        signal->Register(kestrun::Action<>(this, &LevelVariationController::OnMainUIInitialized));
        waitingForMainUI_ = true;
    }
}

// Runs once per wait: it unregisters itself and clears the flag, so a later variation change can
// wait again.
void LevelVariationController::OnMainUIInitialized() {
    if (auto* signal = OnMainUIInitializedSignal.get())
        signal->Unregister(kestrun::Action<>(this, &LevelVariationController::OnMainUIInitialized));
    waitingForMainUI_ = false;
    RaiseRefreshMarket();
}

// With three dictionaries and DefaultIndex 0, number 2 gives 2, while 3 and -1 both give 0.
// DefaultIndex itself is not checked here; Has catches one that is out of range.
int LevelVariationController::VariationIndex(int variationNumber) const {
    const int count = static_cast<int>(MissionDictionaryDatas.size());
    return variationNumber >= 0 && variationNumber < count ? variationNumber : DefaultIndex;
}

// An entry that exists but holds an empty reference counts as missing too, so callers may
// dereference entry index once this returns true.
template <class T>
bool LevelVariationController::Has(const std::vector<T>& entries, int index, const char* field) const {
    if (index >= 0 && index < static_cast<int>(entries.size()) && entries[static_cast<size_t>(index)]) return true;
    engine::Debug::LogError("LevelVariationController " + name() + ": " + field + " has no entry " +
                                std::to_string(index) + "; that part of the variation is left as it was.",
                            this);
    return false;
}

// Each array is checked on its own, so a gap in one does not stop the others from being applied.
void LevelVariationController::SetLevelListData(bool forceRefresh) {
    if (IVariationAds* ads = VariationServices::Ads()) ads->OpenPushView();
    const int index = VariationIndex(LevelVariationData.Value());
    // Compares resolved indices, not raw numbers: with three dictionaries and DefaultIndex 0, a
    // change from 7 to 9 is 0 both times and applies nothing. previousIndex starts at 0 by
    // default, so the first application of index 0 needs forceRefresh.
    if (!forceRefresh && index == previousIndex) return;
    engine::Debug::Log("Level variation index changed " + std::to_string(index), this);

    // A negative index would become a huge value here, so i is used only behind a successful Has.
    const size_t i = static_cast<size_t>(index);
    if (Has(MissionDictionaryDatas, index, "MissionDictionaryDatas")) {
        velmor::MissionDictionaryData* missions = MissionDictionaryDatas[i].get();
        if (LevelListConfig* list = LevelList.get()) list->SetLevelScenes(missions->GetSceneNames());
        else engine::Debug::LogError("LevelVariationController " + name() + ": LevelList is not set.", this);
        ActiveMissionDictionaryData.SetValue(MissionDictionaryDatas[i]);
        // Set even when LevelList is missing, so Find agrees with the dictionary just published in
        // ActiveMissionDictionaryData.
        active_ = MissionDictionaryDatas[i];
    }
    if (Has(ItemLevelUnlockKeys, index, "ItemLevelUnlockKeys"))
        ActiveItemUnlockLevelDictionaryData.SetValue(engine::Ref<engine::Object>(ItemLevelUnlockKeys[i].object()));
    ApplyItemBlackboards(index);
    if (Has(VehicleStoreRepresentations, index, "VehicleStoreRepresentations")) {
        VehicleMarketRepresentationListData.SetValue(VehicleStoreRepresentations[i]);
        engine::Debug::Log("selected store list : " + TextOf(VehicleStoreRepresentations[i].get()), this);
    }
    if (Has(MapIconDatas, index, "MapIconDatas")) ActiveLevelMapIconDictionaryData.SetValue(MapIconDatas[i]);
    RaiseRefreshMarket();
    // Recorded even if some arrays had no entry; an unforced call with the same index does not try
    // them again.
    previousIndex = index;
}

// Writes unlock level and cost into each item's own blackboard. The item keys come from the unlock
// dictionary, so an item that has only a cost is not touched.
void LevelVariationController::ApplyItemBlackboards(int index) {
    if (!Has(ItemCosts, index, "ItemCosts") || !Has(ItemLevelUnlockKeys, index, "ItemLevelUnlockKeys")) return;
    IItemCostDictionary* costs = ItemCosts[static_cast<size_t>(index)].get();
    // Called before any Cost lookup in the loop below.
    costs->UpdateCache();
    // The cast yields null both for an empty value and for an object of another type, so one check
    // covers both.
    auto* keeper = dynamic_cast<IItemRepresentationKeeper*>(RepresentationListData.Value().get());
    if (keeper == nullptr) {
        engine::Debug::LogError("LevelVariationController " + name() +
                                    ": RepresentationListData holds no representation keeper; no item is changed.",
                                this);
        return;
    }
    for (const auto& [level, itemKey] : ItemLevelUnlockKeys[static_cast<size_t>(index)]->LevelItemKeys()) {
        kestrun::IVariableBlackboard* item = keeper->ItemBlackboard(itemKey);
        if (item == nullptr) continue;
        std::shared_ptr<kestrun::IVariable<int>> unlockLevel;
        // Level and cost are written independently: an item whose blackboard lacks one variable
        // still receives the other.
        if (ItemLevelCVK && ItemLevelCVK->TryGet(item, unlockLevel) && unlockLevel) unlockLevel->SetValue(level);
        std::shared_ptr<kestrun::IVariable<float>> cost;
        if (ItemCostCVK && ItemCostCVK->TryGet(item, cost) && cost) {
            // An item without a listed cost keeps the value it had rather than dropping to 0.
            if (std::optional<int> value = costs->Cost(itemKey)) cost->SetValue(static_cast<float>(*value));
        }
    }
}

void LevelVariationController::RaiseRefreshMarket() {
    if (auto* signal = RefreshMarketSignal.get()) signal->Raise();
}

// Returns nothing in three cases: no dictionary applied yet, no mission under that number, or a
// mission that is not a KnotwardenMissionData and so has no thresholds.
std::optional<TutorialMissionCounts> LevelVariationController::Find(int levelNumber) const {
    const velmor::MissionDictionaryData* missions = active_.get();
    if (missions == nullptr) return std::nullopt;
    const engine::Ref<velmor::MissionData>* mission = missions->Data().Find(levelNumber);
    const auto* record = mission != nullptr ? dynamic_cast<const KnotwardenMissionData*>(mission->get()) : nullptr;
    if (record == nullptr) return std::nullopt;
    return TutorialMissionCounts{record->FailCountForSingleTutorial, record->FailCountForDarkerTutorial};
}

// active_, watched_ and waitingForMainUI_ are not described, because they are runtime state filled
// in as signals arrive.
void LevelVariationController::Describe(engine::TypeBuilder<LevelVariationController>& t) {
    using C = LevelVariationController;
    t.Base<engine::Component>()
        .Field<&C::SetRemoteDataSignal>("SetRemoteDataSignal")
        .Field<&C::OnMainUIInitializedSignal>("OnMainUIInitializedSignal")
        .Field<&C::GameStartedEvent>("GameStartedEvent")
        .Field<&C::RefreshMarketSignal>("RefreshMarketSignal")
        .Field<&C::LevelVariationData>("LevelVariationData")
        .Field<&C::ActiveItemUnlockLevelDictionaryData>("ActiveItemUnlockLevelDictionaryData")
        .Field<&C::ActiveLevelMapIconDictionaryData>("ActiveLevelMapIconDictionaryData")
        .Field<&C::RepresentationListData>("RepresentationListData")
        .Field<&C::VehicleMarketRepresentationListData>("VehicleMarketRepresentationListData")
        .Field<&C::ActiveMissionDictionaryData>("ActiveMissionDictionaryData")
        .Field<&C::ItemLevelCVK>("ItemLevelCVK")
        .Field<&C::ItemCostCVK>("ItemCostCVK")
        .Field<&C::MissionDictionaryDatas>("MissionDictionaryDatas")
        .Field<&C::ItemLevelUnlockKeys>("ItemLevelUnlockKeys")
        .Field<&C::ItemCosts>("ItemCosts")
        .Field<&C::VehicleStoreRepresentations>("VehicleStoreRepresentations")
        .Field<&C::MapIconDatas>("MapIconDatas")
        .Field<&C::LevelList>("LevelList")
        .Field<&C::DefaultIndex>("DefaultIndex")
        .Field<&C::previousIndex>("previousIndex");
}

} // namespace game
