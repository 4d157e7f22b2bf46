#pragma once
// The player inventory by key asset or key text, as instance operations on
// a persistent singleton that binds to the inventory variable when the
// application is prepared:
//
//   InventoryWrapper::instance()->AddItem("Currency=Coin", 10);
//   wrapper->HasItem("Skin=Red");   // held above 0
//   wrapper->HasItem(*redSkin);     // present, also at 0 (the key-asset form answers presence)
//
// Used before the prepared signal, it resolves its field on the first use
// that finds the variable; with no inventory a read answers 0 or false and
// a change is dropped, logged.

#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/services/persistent_singleton.h"
#include "game/meta/inventory/data/inventory_keys.h"
#include "game/meta/inventory/items/item_key_provider.h"

namespace game {

class InventoryWrapper final : public kestrun::PersistentSingleton<InventoryWrapper> {
public:
    kestrun::VarField<InventoryDataCVK> inventoryData;
    engine::Ref<kestrun::EventSignalContainer<>> applicationPreparedSignal;

    int GetItemCount(const ItemKeyProvider& key) { return GetItemCount(key.KeyText()); }
    int GetItemCount(const std::string& key);
    bool DoesItemExistInInventory(const ItemKeyProvider& key) { return DoesItemExistInInventory(key.KeyText()); }
    bool DoesItemExistInInventory(const std::string& key);
    // Held above 0.
    bool HasItem(const std::string& key);
    // Present, a held 0 included: the same answer as DoesItemExistInInventory.
    bool HasItem(const ItemKeyProvider& key) { return DoesItemExistInInventory(key.KeyText()); }
    void AddItem(const ItemKeyProvider& key, int count) { AddItem(key.KeyText(), count); }
    void AddItem(const std::string& key, int count);
    void SetItem(const ItemKeyProvider& key, int count) { SetItem(key.KeyText(), count); }
    void SetItem(const std::string& key, int count);

    // The prepared signal's handler: leaves the signal and resolves the field.
    void GetVariable();

    static void Describe(engine::TypeBuilder<InventoryWrapper>& t);

protected:
    void OnInitialize() override;
    void OnInstanceDestroyed() override;

private:
    InventoryData* Inventory(const char* operation);
};

} // namespace game
