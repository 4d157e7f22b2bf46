#pragma once
// The lookup from item-key text to the item's representation (its asset
// blackboard), built from representation lists in order. The store, the
// map, the unlock tasks and the analytics find an item's static data here.
//
//   keeper.Initialize();                        // brings every listed item blackboard up
//   if (keeper.Contains("Skin=Red")) cost = costKey->Get(keeper["Skin=Red"]);
//
// A key text listed twice keeps its first blackboard and logs each later one.

#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/base_scriptable_variable_blackboard.h"
#include "game/meta/inventory/representations/item_representation_list.h"

namespace game {

class InventoryRepresentationKeeper {
public:
    using Table = engine::OrderedMap<std::string, engine::Ref<kestrun::BaseScriptableVariableBlackboard>>;

    std::vector<engine::Ref<ItemRepresentationList>>& ItemRepresentationLists() { return itemRepresentationLists_; }

    // Rebuilds the table from the lists, bringing each new blackboard up.
    void Initialize();
    bool Contains(const std::string& key) const { return dictionary_.Contains(key); }
    // The item's blackboard; null for a key not held (ask Contains first).
    kestrun::IVariableBlackboard* operator[](const std::string& key) const;
    void Set(const std::string& key, kestrun::BaseScriptableVariableBlackboard* blackboard);
    const Table& Dictionary() const { return dictionary_; }

    static void Describe(engine::TypeBuilder<InventoryRepresentationKeeper>& t);

private:
    std::vector<engine::Ref<ItemRepresentationList>> itemRepresentationLists_;
    Table dictionary_;
};

} // namespace game
