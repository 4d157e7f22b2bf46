#pragma once
// The player inventory by item-key asset, for code that holds no field of
// its own: a persistent singleton bound to the inventory variable once the
// application is injected, and a table of per-item change callbacks.
//
//   DefaultPlayerInventory::AddItem(*coin, 40);                 // the count after: 540
//   DefaultPlayerInventory::RegisterChangeEvent(*coin, {this, &CoinText::Show});
//
// Its field names the inventory variable by its global options:
//   {"_inventoryData": {"Key": "inventory/keys/PlayerInventory",
//                       "BlackboardKey": "inventory/boards/Player", "Options": "Global"}}
//
// Asked before injection (or created without an injection event), it
// resolves the field on the first use that finds the variable; it follows
// the variable when a saved inventory replaces the object. With no
// inventory to reach, a read answers 0 and a change is dropped, logged.

#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/services/injection_persistent_singleton.h"
#include "game/meta/inventory/data/inventory_keys.h"
#include "game/meta/inventory/items/item_key_provider.h"

namespace game {

class DefaultPlayerInventory final : public kestrun::InjectionPersistentSingleton<DefaultPlayerInventory> {
public:
    kestrun::VarField<InventoryDataCVK> inventoryData;

    // The player's inventory, or null when it cannot be reached.
    static InventoryData* Data();

    static int GetItemCount(const ItemKeyProvider& key);
    // Each returns the count held after the operation.
    static int AddItem(const ItemKeyProvider& key, int count);
    static int RemoveItem(const ItemKeyProvider& key, int count);
    static int SetItemCount(const ItemKeyProvider& key, int count);

    static void SubscribeItemAdded(ItemCountAction action);
    static void UnsubscribeItemAdded(const ItemCountAction& action);
    static void SubscribeItemRemoved(ItemCountAction action);
    static void UnsubscribeItemRemoved(const ItemCountAction& action);
    static void SubscribeItemChanged(ItemCountAction action);
    static void UnsubscribeItemChanged(const ItemCountAction& action);

    // Per item: callbacks of the new count, run inside the inventory's onItemChanged.
    static void RegisterChangeEvent(const ItemKeyProvider& key, kestrun::Action<int> callback);
    static void UnregisterChangeEvent(const ItemKeyProvider& key, const kestrun::Action<int>& callback);
    static void OnItemChanged(const std::string& key, int count);
    // Forgets every per-item callback (the process reset).
    static void ClearChangeEvents();

    static void Describe(engine::TypeBuilder<DefaultPlayerInventory>& t);

protected:
    void OnInitializeInjected() override;
    void OnInstanceDestroyedInjected() override;
    void OnInstanceDestroyedNonInjected() override;

private:
    // The variable's inventory, subscribed to; resolves the field when it has no variable yet.
    InventoryData* Bound();
    void Unbind();
    void HandleItemChanged(std::string key, int count) { OnItemChanged(key, count); }
    // Null, after the log line naming operation, when there is no inventory.
    static InventoryData* DataFor(const char* operation);

    InventoryDataRef bound_;
    static inline engine::OrderedMap<std::string, kestrun::MulticastAction<int>> changeEvents_;
};

} // namespace game
