/*
 * Flattens the representation lists into one table from key text to blackboard and answers lookups
 * from it. Initialize must run before lookups can find listed items; it asks each list for its
 * pairs, sub-lists included, and takes the key text from the pair's provider. Set writes straight
 * into the same table.
 */
#include "game/meta/inventory/representations/inventory_representation_keeper.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

void InventoryRepresentationKeeper::Initialize() {
    // Starting empty also drops entries added through Set.
    dictionary_ = {};
    for (const engine::Ref<ItemRepresentationList>& list : itemRepresentationLists_) {
        if (!list) continue;
        for (const ItemKPToSVBPair& pair : list->GetRepresentationsWithSubLists()) {
            if (!pair.KeyProvider || !pair.SVB) {
                engine::Debug::LogError("ItemRepresentationList " + list->name() +
                                            ": a pair without its key or its blackboard is skipped.",
                                        list.get());
                continue;
            }
            const std::string& key = pair.KeyProvider->KeyText();
            // Checked before the blackboard is brought up, so a repeated key does not get its
            // later blackboard initialised for that pair.
            if (dictionary_.Contains(key)) {
                engine::Debug::Log("Key = " + key +
                                   " was re-added again, this should not be happening,if this was intentional "
                                   "disregard this but know that you should not do that!");
                continue;
            }
            pair.SVB->InitializeStandard();
            dictionary_.Insert(key, pair.SVB);
        }
    }
}

kestrun::IVariableBlackboard* InventoryRepresentationKeeper::operator[](const std::string& key) const {
    const auto* found = dictionary_.Find(key);
    return found != nullptr ? found->get() : nullptr;
}

// Replaces an existing entry and, unlike Initialize, does not bring the blackboard up.
void InventoryRepresentationKeeper::Set(const std::string& key, kestrun::BaseScriptableVariableBlackboard* blackboard) {
    dictionary_[key] = blackboard;
}

void InventoryRepresentationKeeper::Describe(engine::TypeBuilder<InventoryRepresentationKeeper>& t) {
    t.Field<&InventoryRepresentationKeeper::itemRepresentationLists_>("_itemRepresentationLists",
                                                                      engine::FieldAccess::Private);
}

} // namespace game
