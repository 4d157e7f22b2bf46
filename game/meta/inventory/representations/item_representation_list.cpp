/*
 * Collects the pairs of a list and of the lists below it into one vector.
 * GetRepresentationsWithSubLists starts with an empty output and path, and Walk recurses with both
 * passed by reference, so pairs pile up in authored order while the path follows the current
 * descent. FillList hands the list to an editor callback.
 */
#include "game/meta/inventory/representations/item_representation_list.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"

namespace game {

void ItemKPToSVBPair::Describe(engine::TypeBuilder<ItemKPToSVBPair>& t) {
    t.ValueType().Field<&ItemKPToSVBPair::KeyProvider>("KeyProvider").Field<&ItemKPToSVBPair::SVB>("SVB");
}

std::vector<ItemKPToSVBPair> ItemRepresentationList::GetRepresentationsWithSubLists() const {
    std::vector<ItemKPToSVBPair> out;
    std::vector<const ItemRepresentationList*> path;
    Walk(out, path);
    return out;
}

void ItemRepresentationList::Walk(std::vector<ItemKPToSVBPair>& out,
                                  std::vector<const ItemRepresentationList*>& path) const {
    path.push_back(this);
    out.insert(out.end(), pairs_.begin(), pairs_.end());
    for (const engine::Ref<ItemRepresentationList>& ref : subLists_) {
        const ItemRepresentationList* sub = ref.get();
        if (sub == nullptr) continue;
        // Only lists on the current descent are refused. With A holding B and C, and both holding
        // D, D is walked twice and its pairs come out twice; if D held A, that link would be
        // skipped.
        if (std::find(path.begin(), path.end(), sub) != path.end()) {
            engine::Debug::LogError("ItemRepresentationList " + name() + ": the sub-list " + sub->name() +
                                        " leads back to a list that holds it; it is skipped.",
                                    this);
            continue;
        }
        sub->Walk(out, path);
    }
    // Leaves path as the caller had it, so a sibling sub-list may hold this list too.
    path.pop_back();
}

void ItemRepresentationList::FillList() {
    if (editorFillList) editorFillList(*this);
}

void ItemRepresentationList::Describe(engine::TypeBuilder<ItemRepresentationList>& t) {
    using engine::FieldAccess;
    using L = ItemRepresentationList;
    t.Base<engine::DataAsset>()
        .Field<&L::pairs_>("_pairs", FieldAccess::Private)
        .Field<&L::subLists_>("_subLists", FieldAccess::Private)
        .Field<&L::expectedPrefixKeywords_>("_expectedPrefixKeywords", FieldAccess::Private)
        .Field<&L::keyLocation_>("_keyLocation", FieldAccess::Private)
        .Field<&L::svbLocation_>("_svbLocation", FieldAccess::Private);
}

} // namespace game
