#pragma once
// What each item is (name, cost, category, usable template ...) lives in
// one asset blackboard per item, its representation. A representation list
// pairs item keys with those blackboards, and may hold further lists:
//
//   {"type": "ItemRepresentationList", "fields": {
//     "_pairs": [{"KeyProvider": "inventory/items/RedRope", "SVB": "store/items/RedRope"}],
//     "_subLists": ["store/lists/Skins"]}}
//
// GetRepresentationsWithSubLists walks the list depth first: its own pairs,
// then each sub-list's whole walk. A sub-list that leads back to a list on
// the walk is skipped with an error, so a cycle authored by mistake ends.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/base_scriptable_variable_blackboard.h"
#include "framework/foundation/services/generic_key.h"
#include "game/meta/inventory/items/item_key_provider.h"

namespace game {

struct ItemKPToSVBPair {
    engine::Ref<ItemKeyProvider> KeyProvider;
    engine::Ref<kestrun::BaseScriptableVariableBlackboard> SVB;

    static void Describe(engine::TypeBuilder<ItemKPToSVBPair>& t);
};

class ItemRepresentationList : public engine::DataAsset {
public:
    std::vector<ItemKPToSVBPair>& Pairs() { return pairs_; }
    const std::vector<ItemKPToSVBPair>& Pairs() const { return pairs_; }
    std::vector<engine::Ref<ItemRepresentationList>>& SubLists() { return subLists_; }
    const std::vector<engine::Ref<ItemRepresentationList>>& SubLists() const { return subLists_; }

    std::vector<ItemKPToSVBPair> GetRepresentationsWithSubLists() const;

    // --- authoring aids, not used while the game runs
    engine::OrderedMap<std::string, engine::Ref<ItemKeyProvider>> KeyDictionary;
    engine::OrderedMap<std::string, engine::Ref<kestrun::BaseScriptableVariableBlackboard>> SVBDictionary;
    // Run by FillList and OnIteratedProcess when set (the editor's list filler).
    std::function<void(ItemRepresentationList&)> editorFillList;
    void FillList();
    void OnIteratedProcess() { FillList(); }

    static void Describe(engine::TypeBuilder<ItemRepresentationList>& t);

private:
    void Walk(std::vector<ItemKPToSVBPair>& out, std::vector<const ItemRepresentationList*>& path) const;

    std::vector<ItemKPToSVBPair> pairs_;
    std::vector<engine::Ref<ItemRepresentationList>> subLists_;
    std::vector<engine::Ref<kestrun::GenericKey>> expectedPrefixKeywords_;
    std::string keyLocation_;
    std::string svbLocation_;
};

} // namespace game
