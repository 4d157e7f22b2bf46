/*
 * Answers whether a key text occurs in the data, using a text table that UpdateCache builds from
 * Data and ContainsStringKey refreshes when needed.
 */
#include "game/meta/inventory/representations/item_key_dictionaries.h"

namespace game {

bool ItemKeyIntDictionaryData::ContainsStringKey(const std::string& key) {
    // Only the entry count is compared, so an edit that keeps it needs UpdateCache to be seen.
    if (!cacheBuilt_ || cachedFrom_ != Data().size()) UpdateCache();
    return itemKeyCache_.Contains(key);
}

void ItemKeyIntDictionaryData::UpdateCache() {
    itemKeyCache_ = KeyTextTable(Data(), *this);
    cachedFrom_ = Data().size();
    cacheBuilt_ = true;
}

void ItemKeyIntDictionaryData::Describe(engine::TypeBuilder<ItemKeyIntDictionaryData>& t) {
    t.Base<velmor::ScriptableObjectData<ItemKeyIntDictionary>>();
}

void IntItemKeyDictionaryData::Describe(engine::TypeBuilder<IntItemKeyDictionaryData>& t) {
    t.Base<velmor::ScriptableObjectData<IntItemKeyDictionary>>();
}

} // namespace game
