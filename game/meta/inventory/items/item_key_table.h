#pragma once
// Authored tables keyed by item-key assets, and the text tables made from
// them. Two assets with the same key text name one item: the text table
// keeps the first and logs each later one, naming the table's owner.
//
//   ItemKeyIntDictionary table;        // {"keyData": ["items/Coin"], "valueData": [5]}
//   StringIntDictionary counts = KeyTextTable(table, *owningAsset);   // {"Currency=Coin": 5}

#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/collections/named_dictionaries.h"
#include "game/meta/inventory/items/item_key_provider.h"
#include "studio/data/engine_serialized_dictionary.h"

namespace game {

class ItemKeyIntDictionary : public velmor::EngineSerializedDictionary<engine::Ref<ItemKeyProvider>, int> {
public:
    static void Describe(engine::TypeBuilder<ItemKeyIntDictionary>& t);
};

class IntItemKeyDictionary : public velmor::EngineSerializedDictionary<int, engine::Ref<ItemKeyProvider>> {
public:
    static void Describe(engine::TypeBuilder<IntItemKeyDictionary>& t);
};

// (key text -> value) for each entry in order; owner names the table in the duplicate line.
kestrun::StringIntDictionary KeyTextTable(const ItemKeyIntDictionary& table, const engine::Object& owner);

} // namespace game
