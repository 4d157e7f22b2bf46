#pragma once
// Small builders for the inventory tests: item keys from keywords, a global
// player board holding the inventory (as the main scene authors it), and a
// recorder of the inventory's events in the order they came.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/code_built/configurable_blackboard.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/services/keyword_info.h"
#include "game/meta/inventory/data/inventory_data.h"
#include "game/meta/inventory/data/inventory_data_vbo.h"
#include "game/meta/inventory/data/inventory_keys.h"
#include "game/meta/inventory/items/item_key_provider.h"

namespace game::test {

inline kestrun::GenericKey* Keyword(const std::string& id) {
    auto* key = engine::DataAsset::Create<kestrun::GenericKey>();
    key->SetID(id);
    key->SetName(id);
    return key;
}

// A keyword whose value is text, or (with valueKey) another key's id.
inline kestrun::KeywordInfo Word(const std::string& id, const std::string& value,
                                 kestrun::GenericKey* valueKey = nullptr) {
    kestrun::KeywordInfo info;
    info.Key = Keyword(id);
    info.StringValue = value;
    info.ObjectValue = valueKey;
    info.SetUseKeyForValue(valueKey != nullptr);
    return info;
}

// Keywords are authored, so they are set as the editor would.
inline ItemKeyProvider* Item(const std::vector<kestrun::KeywordInfo>& keywords, const std::string& name = "Item") {
    auto* item = engine::DataAsset::Create<ItemKeyProvider>();
    item->SetName(name);
    engine::Application::SetPlaying(false);
    item->SetKeywords(keywords);
    engine::Application::SetPlaying(true);
    return item;
}

// "Currency=Coin"
inline ItemKeyProvider* Coin() { return Item({Word("Currency", "Coin")}, "Coin"); }

// The player's global blackboard with the inventory variable, installed by
// its overrider; the board registers and initialises as it wakes.
struct PlayerBoard {
    kestrun::BlackboardKey* key = nullptr;
    InventoryDataCVK* inventoryKey = nullptr;
    kestrun::ConfigurableBlackboard* board = nullptr;
    InventoryDataRef authored;

    explicit PlayerBoard(InventoryDataRef initial = std::make_shared<InventoryData>(), bool readSave = false) {
        key = engine::DataAsset::Create<kestrun::BlackboardKey>();
        key->SetVariableConfigKeyID("Player");
        key->SetName("Player");
        inventoryKey = engine::DataAsset::Create<InventoryDataCVK>();
        inventoryKey->SetOwnID("PlayerInventory");
        inventoryKey->SetName("PlayerInventory");
        authored = std::move(initial);
        engine::SceneObject* object = engine::SceneObject::Create("PlayerBoard");
        object->SetActive(false);
        board = object->AddComponent<kestrun::ConfigurableBlackboard>();
        board->SetIsGlobal(true);
        board->SetGlobalAtAwake(true);
        board->SetHandleReadAfterInitialize(readSave);
        board->SetBlackboardKey(key);
        board->SetOverriderLocation(object->transform());
        auto* vbo = object->AddComponent<InventoryDataVBO>();
        vbo->SetKey(inventoryKey);
        vbo->SetValue(authored);
        object->SetActive(true);
    }

    // What the variable holds now (a saved inventory replaces the authored one).
    InventoryData* Inventory() const {
        auto variable = inventoryKey->GetGlobal(key);
        return variable ? variable->Value().get() : nullptr;
    }
};

struct EventLog {
    std::vector<std::string> lines;

    void Attach(InventoryData& inventory) {
        inventory.SubscribeKeyAdded({this, &EventLog::KeyAdded});
        inventory.SubscribeItemAdded({this, &EventLog::Added});
        inventory.SubscribeItemRemoved({this, &EventLog::Removed});
        inventory.SubscribeItemChanged({this, &EventLog::Changed});
        inventory.SubscribeKeyRemoved({this, &EventLog::KeyRemoved});
        inventory.SubscribeRemoveAll({this, &EventLog::RemovedAll});
    }
    void KeyAdded(std::string key) { lines.push_back("keyAdded " + key); }
    void Added(std::string key, int count) { lines.push_back("added " + key + " " + std::to_string(count)); }
    void Removed(std::string key, int count) { lines.push_back("removed " + key + " " + std::to_string(count)); }
    void Changed(std::string key, int count) { lines.push_back("changed " + key + " " + std::to_string(count)); }
    void KeyRemoved(std::string key) { lines.push_back("keyRemoved " + key); }
    void RemovedAll() { lines.push_back("removeAll"); }
    // The lines so far, then forgotten.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

} // namespace game::test
