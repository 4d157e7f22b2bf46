#pragma once
// A small value naming one item by its save id and code name, with its
// keywords as authored text. Nothing else in the game uses it; the
// inventory itself counts by item-key text (item_key_provider.h).
//
//   ItemKey a{"skin", "Red", "type=Skin"};
//   a.ToString();                 // "[skin-Red{type=Skin}]"
//   a.Equals(ItemKey{"skin", "Red", ""});   // true: keywords are not compared

#include <cstddef>
#include <string>

#include "engine/core/types/type_builder.h"

namespace game {

struct ItemKey {
    std::string saveID_;
    std::string itemCodeName_;
    // Several lines of authored text.
    std::string keywords_;

    // True when other's save id is not empty and both save id and code name match.
    bool Equals(const ItemKey& other) const;
    // Two keys whose save ids are both empty are equal; otherwise Equals.
    friend bool operator==(const ItemKey& a, const ItemKey& b);

    // "[" + save id + "-" + code name + "{" + keywords + "}]"
    std::string ToString() const;
    // Logs ToString().
    void ShowTotal() const;

    static void Describe(engine::TypeBuilder<ItemKey>& t);
};

} // namespace game

template <>
struct std::hash<game::ItemKey> {
    size_t operator()(const game::ItemKey& key) const noexcept;
};
