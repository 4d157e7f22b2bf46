/*
 * Forwards static calls to the inventory that the singleton's variable currently holds. Each
 * access goes through Bound, which resolves the field if needed and moves the change handler when
 * the variable holds another object. Changes travel from the inventory to HandleItemChanged, then
 * OnItemChanged, which looks up the per-item callbacks by key text. That callback table is static,
 * so it accepts registrations before an instance exists and outlives a rebinding.
 */
#include "game/meta/inventory/fronts/default_player_inventory.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

using Front = DefaultPlayerInventory;

// Compares object identity, not contents, so the handler is subscribed once per inventory object
// however often this runs. A replacement is noticed at the next call here, not at the moment the
// variable changes. The returned pointer is kept alive by bound_, so callers should not store it
// across a rebinding.
InventoryData* Front::Bound() {
    if (!inventoryData.Variable()) inventoryData.Get(nullptr, nullptr, false, true);
    const auto& variable = inventoryData.Variable();
    InventoryDataRef current = variable ? variable->Value() : nullptr;
    if (current != bound_) {
        Unbind();
        bound_ = std::move(current);
        if (bound_) bound_->SubscribeItemChanged(ItemCountAction(this, &Front::HandleItemChanged));
    }
    return bound_.get();
}

void Front::Unbind() {
    // The action is rebuilt from the same object and method so that it matches the one Bound
    // subscribed.
    if (bound_) bound_->UnsubscribeItemChanged(ItemCountAction(this, &Front::HandleItemChanged));
    bound_ = nullptr;
}

InventoryData* Front::Data() {
    Front* front = instance();
    return front != nullptr ? front->Bound() : nullptr;
}

// For operations whose failure should be heard; Data gives the same answer silently.
InventoryData* Front::DataFor(const char* operation) {
    InventoryData* data = Data();
    if (data == nullptr)
        engine::Debug::LogError(std::string("DefaultPlayerInventory.") + operation +
                                ": the player inventory cannot be reached; nothing is done.");
    return data;
}

int Front::GetItemCount(const ItemKeyProvider& key) {
    InventoryData* data = DataFor("GetItemCount");
    return data != nullptr ? data->GetItemCount(key.KeyText()) : 0;
}

// The count is read back instead of using the inventory's own return value, so the result is what
// is held: 500 plus 40 gives 540. A result of 0 can also mean that no inventory was reached.
int Front::AddItem(const ItemKeyProvider& key, int count) {
    InventoryData* data = DataFor("AddItem");
    if (data == nullptr) return 0;
    data->AddItem(key.KeyText(), count);
    return data->GetItemCount(key.KeyText());
}

int Front::RemoveItem(const ItemKeyProvider& key, int count) {
    InventoryData* data = DataFor("RemoveItem");
    if (data == nullptr) return 0;
    data->RemoveItem(key.KeyText(), count);
    return data->GetItemCount(key.KeyText());
}

int Front::SetItemCount(const ItemKeyProvider& key, int count) {
    InventoryData* data = DataFor("SetItemCount");
    if (data == nullptr) return 0;
    data->SetItemCount(key.KeyText(), count);
    return data->GetItemCount(key.KeyText());
}

// The action is attached to the inventory object held now. Bound moves only its own handler to a
// replacement, whereas callbacks from RegisterChangeEvent carry over through the table.
void Front::SubscribeItemAdded(ItemCountAction action) {
    if (InventoryData* data = DataFor("SubscribeItemAdded")) data->SubscribeItemAdded(std::move(action));
}
void Front::UnsubscribeItemAdded(const ItemCountAction& action) {
    // Uses Data, so unsubscribing during teardown with no inventory left logs nothing.
    if (InventoryData* data = Data()) data->UnsubscribeItemAdded(action);
}
void Front::SubscribeItemRemoved(ItemCountAction action) {
    if (InventoryData* data = DataFor("SubscribeItemRemoved")) data->SubscribeItemRemoved(std::move(action));
}
void Front::UnsubscribeItemRemoved(const ItemCountAction& action) {
    if (InventoryData* data = Data()) data->UnsubscribeItemRemoved(action);
}
void Front::SubscribeItemChanged(ItemCountAction action) {
    if (InventoryData* data = DataFor("SubscribeItemChanged")) data->SubscribeItemChanged(std::move(action));
}
void Front::UnsubscribeItemChanged(const ItemCountAction& action) {
    if (InventoryData* data = Data()) data->UnsubscribeItemChanged(action);
}

void Front::RegisterChangeEvent(const ItemKeyProvider& key, kestrun::Action<int> callback) {
    // Indexing creates the entry on the first registration for a key.
    changeEvents_[key.KeyText()] += std::move(callback);
}

// The entry stays, possibly empty.
void Front::UnregisterChangeEvent(const ItemKeyProvider& key, const kestrun::Action<int>& callback) {
    // Find keeps an unknown key from gaining an entry.
    if (auto* callbacks = changeEvents_.Find(key.KeyText())) *callbacks -= callback;
}

void Front::OnItemChanged(const std::string& key, int count) {
    // An entry emptied by unregistering is still found, hence the second test.
    if (const auto* callbacks = changeEvents_.Find(key); callbacks != nullptr && callbacks->HasSubscribers())
        callbacks->Invoke(count);
}

void Front::ClearChangeEvents() { changeEvents_.Clear(); }

void Front::OnInitializeInjected() {
    InjectionPersistentSingleton::OnInitializeInjected();
    inventoryData.Get(nullptr);
    // Subscribes right away; otherwise per-item callbacks would stay silent until someone first
    // asked for the inventory.
    Bound();
}

void Front::OnInstanceDestroyedInjected() {
    InjectionPersistentSingleton::OnInstanceDestroyedInjected();
    // Without this the inventory would keep a handler aimed at the destroyed singleton.
    Unbind();
}

void Front::OnInstanceDestroyedNonInjected() {
    InjectionPersistentSingleton::OnInstanceDestroyedNonInjected();
    Unbind();
}

void Front::Describe(engine::TypeBuilder<Front>& t) {
    t.Base<InjectionPersistentSingleton<Front>>().Field<&Front::inventoryData>("_inventoryData",
                                                                            engine::FieldAccess::Private);
}

} // namespace game
