#pragma once
// How many of each item: the input of the inventory's bulk operations
// (add, set, remove and equalize from a configuration).
//
//   {"type": "CD_ItemCountConfig", "fields": {"_dictionary":
//     {"keyData": ["inventory/items/Coin", "inventory/items/RedRope"], "valueData": [100, 0]}}}

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/serialization_callbacks.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/collections/named_dictionaries.h"
#include "game/meta/inventory/items/item_key_table.h"

namespace game {

class CD_ItemCountConfig : public engine::DataAsset, public engine::ISerializationCallbackReceiver {
public:
    ItemKeyIntDictionary& Dictionary() { return dictionary_; }

    // A new (key text -> count) table in the configured order; a key text
    // given twice keeps its first count (logged).
    kestrun::StringIntDictionary GetDictionary() const { return KeyTextTable(dictionary_, *this); }

    void OnBeforeSerialize() override { dictionary_.OnBeforeSerialize(); }
    void OnAfterDeserialize() override { dictionary_.OnAfterDeserialize(); }

    static void Describe(engine::TypeBuilder<CD_ItemCountConfig>& t);

private:
    ItemKeyIntDictionary dictionary_;
};

} // namespace game
