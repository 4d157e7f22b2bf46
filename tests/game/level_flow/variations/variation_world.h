/*
 * Gives the variation tests in-memory versions of the assets and services that level flow code
 * reaches through keys and interfaces. A MainBoard registers itself with the global keeper on
 * construction; a test then puts variables on it and binds a component's fields to them.
 * VariationServicesDouble takes over the three global services while it lives and records their
 * calls in one list, so order can be compared across services. It has to exist before the code
 * under test calls a service. Objects made through Create are handed out as raw pointers that
 * nothing here deletes.
 */
#pragma once
// What the variation tests share: a global "Main" blackboard with the
// variation number and the active store, map and mission variables; three
// variations of missions, unlock levels, costs, vehicle lists and map
// icons; item blackboards behind a representation keeper; and doubles of
// the ad front, analytics and the network.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/progression/level_list_config.h"
#include "game/level_flow/variations/knotwarden_mission_data.h"
#include "game/level_flow/variations/variation_keys.h"
#include "game/level_flow/variations/variation_services.h"
#include "studio/data/missions.h"

namespace game::test_support {

// Returns its pairs exactly as the test filled them in, so order and repeated levels reach the
// caller unchanged.
class UnlockLevels : public engine::DataAsset, public ILevelItemKeyDictionary {
public:
    std::vector<std::pair<int, std::string>> entries;
    std::vector<std::pair<int, std::string>> LevelItemKeys() const override { return entries; }
    static void Describe(engine::TypeBuilder<UnlockLevels>& t) { t.Base<engine::DataAsset>(); }
};

// Costs come straight from the map at each call, so a test may change them at any time; the cache
// update is only counted.
class ItemCostTable : public engine::DataAsset, public IItemCostDictionary {
public:
    std::map<std::string, int> costs;
    int cacheUpdates = 0;
    void UpdateCache() override { ++cacheUpdates; }
    // An item without an entry gives no value, which keeps it apart from an item that costs 0.
    std::optional<int> Cost(const std::string& itemKey) const override {
        auto it = costs.find(itemKey);
        return it == costs.end() ? std::nullopt : std::optional<int>(it->second);
    }
    static void Describe(engine::TypeBuilder<ItemCostTable>& t) { t.Base<engine::DataAsset>(); }
};

// Maps item keys to boards the test owns; an unknown item gives null, so callers meet the missing
// case too.
class ItemKeeper : public engine::DataAsset, public IItemRepresentationKeeper {
public:
    std::map<std::string, kestrun::IVariableBlackboard*> items;
    kestrun::IVariableBlackboard* ItemBlackboard(const std::string& itemKey) override {
        auto it = items.find(itemKey);
        return it == items.end() ? nullptr : it->second;
    }
    static void Describe(engine::TypeBuilder<ItemKeeper>& t) { t.Base<engine::DataAsset>(); }
};

// One object serves as ads, analytics and network. Registration is global, so two of these must
// not overlap: the later one takes over the services, and whichever is destroyed first resets them
// for both.
struct VariationServicesDouble : IVariationAds, IVariationAnalytics, INetworkReachability {
    bool online = true;
    std::vector<std::string> calls;
    VariationServicesDouble() {
        VariationServices::SetAds(this);
        VariationServices::SetAnalytics(this);
        VariationServices::SetNetwork(this);
    }
    ~VariationServicesDouble() override { VariationServices::Reset(); }
    void OpenPushView() override { calls.push_back("push view"); }
    void OpenBanner() override { calls.push_back("banner"); }
    void SetCustomDimension01(const std::string& dimension) override { calls.push_back("dimension " + dimension); }
    void NewDesignEvent(const std::string& id) override { calls.push_back("design " + id); }
    // The status is written as its integer value, so expected texts depend on the numbering of the
    // enum.
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression) override {
        calls.push_back("progression " + std::to_string(static_cast<int>(status)) + " " + progression);
    }
    bool IsReachable() const override { return online; }
    // Counts exact matches of the whole recorded text, arguments included: a bare "design" would
    // match nothing.
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }
};

// The id serves as both own id and name. Two calls with one id still give two separate key
// objects.
template <class Key>
Key* MakeKey(const std::string& id) {
    auto* key = engine::DataAsset::Create<Key>();
    key->SetOwnID(id);
    key->SetName(id);
    return key;
}

// Registers the three asset doubles under their type names; a test that relies on the type
// registry to know them has to call this first.
inline void RegisterDoubles() {
    engine::RegisterType<UnlockLevels>("UnlockLevels");
    engine::RegisterType<ItemCostTable>("ItemCostTable");
    engine::RegisterType<ItemKeeper>("ItemKeeper");
}

// A mission of scene name scene (a KnotwardenMissionData).
inline KnotwardenMissionData* Mission(const std::string& scene) {
    auto* mission = engine::DataAsset::Create<KnotwardenMissionData>();
    mission->SceneName = scene;
    mission->SetName(scene);
    return mission;
}

inline velmor::MissionDictionaryData* Missions(const std::vector<std::pair<int, velmor::MissionData*>>& entries) {
    auto* dictionary = engine::DataAsset::Create<velmor::MissionDictionaryData>();
    // Assignment by level means that a level listed twice keeps the later mission.
    for (const auto& [level, mission] : entries) dictionary->Data()[level] = engine::Ref<velmor::MissionData>(mission);
    return dictionary;
}

// A board and the key it is registered under. Several can live side by side when their ids differ,
// as with Progression and Session; the scene object is called Main in each case.
struct MainBoard {
    kestrun::BlackboardKey* key = engine::DataAsset::Create<kestrun::BlackboardKey>();
    kestrun::VariableBlackboard* board = engine::SceneObject::Create("Main")->AddComponent<kestrun::VariableBlackboard>();

    explicit MainBoard(const std::string& id = "Main") {
        key->SetVariableConfigKeyID(id);
        kestrun::GlobalBlackboardKeeper::Add(key, board);
    }
    // Creates the key and its variable in one step and returns the key for later reads. The value
    // is boxed as the type passed in, so it must be the type the key holds: a plain int for
    // intCVK, but an engine::Ref and not a raw pointer for a mission dictionary.
    template <class Key, class T>
    Key* Put(const std::string& id, T value) {
        Key* variableKey = MakeKey<Key>(id);
        board->SetValueOrCreateNewAndSet(*variableKey, engine::Boxed::Of(value));
        return variableKey;
    }
    // A field needs both halves: which variable to read, and which board to find it on.
    template <class Field, class Key>
    void Bind(Field& field, Key* variableKey) {
        field.Key = variableKey;
        field.BlackboardKey = key;
    }
    // The caller has to name T, as it appears only in the return type; the key type is deduced.
    template <class T, class Key>
    T Value(Key* variableKey) {
        return board->Get(*variableKey, false)->Value();
    }
};

} // namespace game::test_support
