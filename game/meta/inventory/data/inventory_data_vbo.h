#pragma once
// Installs the player inventory into the blackboard that applies it: the
// authored inventory object itself becomes the variable's value (no copy),
// and the blackboard's save file, read after its initialisation, replaces it.
//
//   {"type": "InventoryDataVBO", "fields": {"_key": "inventory/keys/PlayerInventory",
//     "_value": {"$type": "InventoryData", "value": {"_displayName": "Player",
//       "_serializedJson_itemDictionary": "{\"$type\":\"Dictionary<String,Int32>\",\"value\":{\"Currency=Coin\":0}}"}}}}
//
// A blackboard with a key gets the variable told its save file and entry,
// so that a saved inventory it cannot read is reported by file and key.

#include <memory>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "game/meta/inventory/data/inventory_keys.h"

namespace game {

class InventoryDataVBO : public kestrun::VariableBlackboardOverrider {
public:
    using kestrun::VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) override;
    bool RuntimeSetValue() const override { return runtimeSetValue_; }

    InventoryDataCVK* Key() const { return key_.get(); }
    void SetKey(InventoryDataCVK* key) { key_ = key; }
    // Null until authored or set; an overrider without one installs a new empty inventory.
    const InventoryDataRef& Value() const { return value_; }
    void SetValue(InventoryDataRef value) { value_ = std::move(value); }

    static void Describe(engine::TypeBuilder<InventoryDataVBO>& t);

private:
    engine::Ref<InventoryDataCVK> key_;
    InventoryDataRef value_;
    bool runtimeSetValue_ = false;
};

} // namespace game
