#pragma once
// Applies the variation that remote configuration chose to the level list,
// the active missions and the store's and map's data:
//
//   SetRemoteDataSignal raised  -> resolve fields, apply (forced), open the banner,
//                                  then once: the variation number changes -> apply
//                                  (forced), and once the main UI is up refresh the store
//   GameStartedEvent raised     -> apply when the variation changed
//
// The five arrays are parallel: entry i of each is variation i. A number
// outside 0..MissionDictionaryDatas-1 applies DefaultIndex. An array
// shorter than that, or a DefaultIndex outside it, is an authoring error:
// logged, and that part keeps what it had.
//
// The controller also answers the tutorial checks' mission questions
// (IActiveMissions) from the active mission dictionary.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/progression/level_list_config.h"
#include "game/level_flow/tutorials/tutorial_missions.h"
#include "game/level_flow/variations/variation_keys.h"
#include "game/level_flow/variations/variation_services.h"
#include "studio/data/missions.h"

namespace game {

class LevelVariationController : public engine::Component, public IActiveMissions {
public:
    using Signal = engine::Ref<kestrun::EventSignalContainer<>>;

    Signal SetRemoteDataSignal;
    Signal OnMainUIInitializedSignal;
    Signal GameStartedEvent;
    Signal RefreshMarketSignal;
    kestrun::VarField<kestrun::intCVK> LevelVariationData{kestrun::VariableFieldOptions::Global};
    kestrun::VarField<StoreDataCVK> ActiveItemUnlockLevelDictionaryData{kestrun::VariableFieldOptions::Global};
    kestrun::VarField<StoreDataCVK> ActiveLevelMapIconDictionaryData{kestrun::VariableFieldOptions::Global};
    kestrun::VarField<StoreDataCVK> RepresentationListData{kestrun::VariableFieldOptions::Global};
    kestrun::VarField<StoreDataCVK> VehicleMarketRepresentationListData{kestrun::VariableFieldOptions::Global};
    kestrun::VarField<MissionDictionaryDataCVK> ActiveMissionDictionaryData{kestrun::VariableFieldOptions::Global};
    engine::Ref<kestrun::intCVK> ItemLevelCVK;
    engine::Ref<kestrun::floatCVK> ItemCostCVK;
    std::vector<engine::Ref<velmor::MissionDictionaryData>> MissionDictionaryDatas;
    std::vector<engine::InterfaceRef<ILevelItemKeyDictionary>> ItemLevelUnlockKeys;
    std::vector<engine::InterfaceRef<IItemCostDictionary>> ItemCosts;
    std::vector<engine::Ref<engine::Object>> VehicleStoreRepresentations;
    std::vector<engine::Ref<engine::Object>> MapIconDatas;
    engine::Ref<LevelListConfig> LevelList;
    int DefaultIndex = 0;
    int previousIndex = 0;

    // The variation index a number selects.
    int VariationIndex(int variationNumber) const;
    void SetLevelListData(bool forceRefresh);
    void Initialize();

    // IActiveMissions: the active variation's mission of that level number.
    std::optional<TutorialMissionCounts> Find(int levelNumber) const override;

    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<LevelVariationController>& t);

private:
    void OnGameStarted() { SetLevelListData(false); }
    void OnVariationChanged(int variation);
    void OnMainUIInitialized();
    void ApplyItemBlackboards(int index);
    void RaiseRefreshMarket();
    template <class T>
    bool Has(const std::vector<T>& entries, int index, const char* field) const;

    // The dictionary applied last, for the mission questions.
    engine::Ref<velmor::MissionDictionaryData> active_;
    std::shared_ptr<kestrun::IVariable<int>> watched_;
    bool waitingForMainUI_ = false;
};

} // namespace game
