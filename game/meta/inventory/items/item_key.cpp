/*
 * Compares, prints and hashes item keys field by field. operator== settles two empty save ids
 * itself and leaves the rest to Equals. Keywords show in the text but take no part in comparing or
 * hashing.
 */
#include "game/meta/inventory/items/item_key.h"

#include <functional>

#include "engine/core/diagnostics/debug.h"

namespace game {

bool ItemKey::Equals(const ItemKey& other) const {
    return !other.saveID_.empty() && saveID_ == other.saveID_ && itemCodeName_ == other.itemCodeName_;
}

bool operator==(const ItemKey& a, const ItemKey& b) {
    if (a.saveID_.empty() && b.saveID_.empty()) return true;
    return a.Equals(b);
}

std::string ItemKey::ToString() const { return "[" + saveID_ + "-" + itemCodeName_ + "{" + keywords_ + "}]"; }

void ItemKey::ShowTotal() const { engine::Debug::Log(ToString()); }

void ItemKey::Describe(engine::TypeBuilder<ItemKey>& t) {
    t.ValueType()
        .Field<&ItemKey::saveID_>("_saveID")
        .Field<&ItemKey::itemCodeName_>("_itemCodeName")
        .Field<&ItemKey::keywords_>("_keywords");
}

} // namespace game

size_t std::hash<game::ItemKey>::operator()(const game::ItemKey& key) const noexcept {
    const size_t save = std::hash<std::string>{}(key.saveID_);
    const size_t name = std::hash<std::string>{}(key.itemCodeName_);
    // The shifts give the two parts unequal roles, so swapping save id and code name generally
    // gives another hash.
    return save ^ (name + 0x9e3779b97f4a7c15ull + (save << 6) + (save >> 2));
}
