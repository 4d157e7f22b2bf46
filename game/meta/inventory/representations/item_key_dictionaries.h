#pragma once
// The two data assets between item keys and numbers: ItemKeyIntDictionaryData
// (an item key to a number, looked up by key text through a cache) and
// IntItemKeyDictionaryData (a level number to the item given there).
//
//   {"type": "ItemKeyIntDictionaryData", "fields": {"SerializedData":
//     {"keyData": ["inventory/items/RedRope"], "valueData": [3]}}}
//   data->ContainsStringKey("Rope=Red");   // the cache is rebuilt when Data's size changed

#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/collections/named_dictionaries.h"
#include "game/meta/inventory/items/item_key_table.h"
#include "studio/data/scriptable_object_data.h"

namespace game {

class ItemKeyIntDictionaryData : public velmor::ScriptableObjectData<ItemKeyIntDictionary> {
public:
    bool ContainsStringKey(const std::string& key);
    // Key text -> value for every entry of Data in order; a text met twice
    // keeps its first value (logged). Nothing without Data entries.
    void UpdateCache();
    // The editor's validation.
    void OnValidate() { UpdateCache(); }
    const kestrun::StringIntDictionary& ItemKeyCache() const { return itemKeyCache_; }

    static void Describe(engine::TypeBuilder<ItemKeyIntDictionaryData>& t);

private:
    kestrun::StringIntDictionary itemKeyCache_;
    // Data's size when the cache was built: a duplicate text makes the
    // cache smaller than Data, and it is not rebuilt (and logged) on every lookup.
    size_t cachedFrom_ = 0;
    bool cacheBuilt_ = false;
};

class IntItemKeyDictionaryData : public velmor::ScriptableObjectData<IntItemKeyDictionary> {
public:
    static void Describe(engine::TypeBuilder<IntItemKeyDictionaryData>& t);
};

} // namespace game
