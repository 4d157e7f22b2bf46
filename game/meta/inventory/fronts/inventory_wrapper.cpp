/*
 * Offers inventory operations on a singleton instance, by key text or key asset. The prepared
 * signal triggers GetVariable, which resolves the field once; operations called earlier resolve it
 * themselves through Inventory. Each operation asks the variable for its current object, so a
 * replaced inventory is picked up without any rebinding.
 */
#include "game/meta/inventory/fronts/inventory_wrapper.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

void InventoryWrapper::OnInitialize() {
    PersistentSingleton::OnInitialize();
    // The signal is optional: without one, the field is resolved on first use.
    if (applicationPreparedSignal) applicationPreparedSignal->Register(kestrun::Action<>(this, &InventoryWrapper::GetVariable));
}

void InventoryWrapper::OnInstanceDestroyed() {
    PersistentSingleton::OnInstanceDestroyed();
    // Needed when the instance goes away before the signal was raised; otherwise the signal would
    // keep a handler to it.
    if (applicationPreparedSignal)
        applicationPreparedSignal->Unregister(kestrun::Action<>(this, &InventoryWrapper::GetVariable));
}

void InventoryWrapper::GetVariable() {
    // Leaves the signal first, so raising it again does not run this handler a second time.
    if (applicationPreparedSignal)
        applicationPreparedSignal->Unregister(kestrun::Action<>(this, &InventoryWrapper::GetVariable));
    inventoryData.Get(nullptr);
}

// Returns null after logging the operation's name. The pointer is meant for the current call; a
// stored one would miss a replacement of the object.
InventoryData* InventoryWrapper::Inventory(const char* operation) {
    if (!inventoryData.Variable()) inventoryData.Get(nullptr, nullptr, false, true);
    const auto& variable = inventoryData.Variable();
    InventoryData* inventory = variable ? variable->Value().get() : nullptr;
    if (inventory == nullptr)
        engine::Debug::LogError(std::string("InventoryWrapper.") + operation +
                                    ": the player inventory cannot be reached; nothing is done.",
                                this);
    return inventory;
}

int InventoryWrapper::GetItemCount(const std::string& key) {
    InventoryData* inventory = Inventory("GetItemCount");
    return inventory != nullptr ? inventory->GetItemCount(key) : 0;
}

// Tests presence, so a key held at 0 answers true here but false in the key-text HasItem.
bool InventoryWrapper::DoesItemExistInInventory(const std::string& key) {
    InventoryData* inventory = Inventory("DoesItemExistInInventory");
    return inventory != nullptr && inventory->ContainsKey(key);
}

bool InventoryWrapper::HasItem(const std::string& key) {
    InventoryData* inventory = Inventory("HasItem");
    // An absent key counts as 0 and so answers false.
    return inventory != nullptr && inventory->GetItemCount(key) > 0;
}

void InventoryWrapper::AddItem(const std::string& key, int count) {
    if (InventoryData* inventory = Inventory("AddItem")) inventory->AddItem(key, count);
}

// Replaces the count, where AddItem changes it by the given amount.
void InventoryWrapper::SetItem(const std::string& key, int count) {
    if (InventoryData* inventory = Inventory("SetItem")) inventory->SetItemCount(key, count);
}

// The quoted names are the field names used in content; renaming one breaks assets that set it.
void InventoryWrapper::Describe(engine::TypeBuilder<InventoryWrapper>& t) {
    using engine::FieldAccess;
    t.Base<PersistentSingleton<InventoryWrapper>>()
        .Field<&InventoryWrapper::inventoryData>("_inventoryData", FieldAccess::Private)
        .Field<&InventoryWrapper::applicationPreparedSignal>("_applicationPreparedSignal", FieldAccess::Private);
}

} // namespace game
