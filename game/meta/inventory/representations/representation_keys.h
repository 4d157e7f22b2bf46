#pragma once
// Key classes of the representations, one line each; made and registered
// in representation_keys.cpp only.
//
//   {"type": "InventoryRepresentationKeeperCVK", "fields": {"_id": "StoreKeeper"}}

#include <memory>

#include "engine/core/objects/object.h"
#include "framework/variables/keys/key_class_macros.h"
#include "game/meta/inventory/representations/inventory_representation_keeper.h"
#include "game/meta/inventory/representations/item_key_dictionaries.h"
#include "game/meta/inventory/representations/item_representation_list.h"

#define GAME_REPRESENTATION_KEYS(X)                                                                      \
    X(InventoryRepresentationKeeperCVK, PLAIN, std::shared_ptr<game::InventoryRepresentationKeeper>)     \
    X(ItemRepresentationListCVK, PLAIN, engine::Ref<game::ItemRepresentationList>)                       \
    X(IntItemKeyDictionaryDataCVK, PLAIN, engine::Ref<game::IntItemKeyDictionaryData>)

namespace kestrun {
GAME_REPRESENTATION_KEYS(KESTRUN_EXTERN_KEY_VALUE)
} // namespace kestrun

namespace game {

GAME_REPRESENTATION_KEYS(KESTRUN_DECLARE_ANCHORED_KEY)

// Registers the key classes and their value types.
void RegisterRepresentationKeys();

} // namespace game
