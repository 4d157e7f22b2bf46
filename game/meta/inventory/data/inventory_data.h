#pragma once
// Everything the player can own, as 32-bit counts by item-key text: coins,
// store items, upgrade levels, unlock flags. An absent key is locked; a key
// held at 0 is unlocked but not owned; 1 or more is owned. The two are kept
// apart everywhere, saves included.
//
//   inventory.AddItem("Currency=Coin", 5);      // onItemAdded(5), onItemChanged(5)
//   inventory.RemoveItem("Currency=Coin", 8);   // 5: clamped; onItemRemoved(5), onItemChanged(0)
//   inventory.SetItemCount("Skin=Red", 0);      // present at 0: unlocked
//
// Event order of one operation: onKeyAdded when the key entered, the amount
// event (onItemAdded / onItemRemoved), onItemChanged with the total read
// after the amount handlers ran, onKeyRemoved when the key was dropped.
//
// Stored as the JSON text of its dictionary (_serializedJson_itemDictionary,
// the value form of a Dictionary<String,Int32>); the type's JSON hooks write
// it before the object is written and read it back after, so a saved
// blackboard carries the text double-encoded inside its entry. Read
// problems are kept for the reader to report with the file it read
// (inventory_read.h): an item that cannot be read is left out, the rest stay.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/base/i_key_provider.h"
#include "framework/foundation/collections/named_dictionaries.h"
#include "framework/foundation/events/multicast_action.h"
#include "game/meta/inventory/data/inventory_interface.h"

namespace game {

class CD_ItemCountConfig;

class InventoryData final : public IInventory {
public:
    InventoryData() = default;
    // Copies the counts and the authored settings; subscriptions and read
    // problems stay with their object.
    InventoryData(const InventoryData& other);
    InventoryData& operator=(const InventoryData& other);

    // --- IInventory
    const std::string& DisplayName() const override { return displayName_; }
    void SubscribeItemAdded(ItemCountAction action) override { onItemAdded_ += std::move(action); }
    void UnsubscribeItemAdded(const ItemCountAction& action) override { onItemAdded_ -= action; }
    void SubscribeItemRemoved(ItemCountAction action) override { onItemRemoved_ += std::move(action); }
    void UnsubscribeItemRemoved(const ItemCountAction& action) override { onItemRemoved_ -= action; }
    void SubscribeKeyAdded(ItemKeyAction action) override { onKeyAdded_ += std::move(action); }
    void UnsubscribeKeyAdded(const ItemKeyAction& action) override { onKeyAdded_ -= action; }
    void SubscribeKeyRemoved(ItemKeyAction action) override { onKeyRemoved_ += std::move(action); }
    void UnsubscribeKeyRemoved(const ItemKeyAction& action) override { onKeyRemoved_ -= action; }
    void SubscribeRemoveAll(kestrun::Action<> action) override { onRemoveAll_ += std::move(action); }
    void UnsubscribeRemoveAll(const kestrun::Action<>& action) override { onRemoveAll_ -= action; }
    int GetItemCount(const std::string& key) const override;
    std::int64_t TotalItemCount() const override;
    int ItemKeyCount() const override { return static_cast<int>(itemDictionary_.size()); }
    bool ContainsKey(const std::string& key) const override { return itemDictionary_.Contains(key); }
    bool CanAddItem(const std::string&, int) const override { return true; }
    bool CanRemoveItem(const std::string& key, int count) const override;
    // Returns count as passed; events fire also for 0.
    int AddItem(const std::string& key, int count) override;
    // Returns the amount actually removed; an absent key logs "Key no longer exists" and gives 0.
    int RemoveItem(const std::string& key, int count) override;
    // Every key to 0 (dropped with auto-remove), then onRemoveAll once.
    void RemoveAll() override;
    void Initialize(const kestrun::StringIntDictionary* defaults) override;
    std::vector<std::string> AvailableItemKeys() const override;

    // --- outside the interface
    void SubscribeItemChanged(ItemCountAction action) { onItemChanged_ += std::move(action); }
    void UnsubscribeItemChanged(const ItemCountAction& action) { onItemChanged_ -= action; }
    // Returns count. A key that is absent enters at 0 and rises from there;
    // a key is never dropped by a set, also at 0.
    int SetItemCount(const std::string& key, int count);
    int SetItemCount(const kestrun::IKeyProvider<std::string>& key, int count) { return SetItemCount(key.Key(), count); }

    // The configuration operations raise no events.
    void AddItemsFromConfig(const CD_ItemCountConfig& config);
    void SetItemsFromConfig(const CD_ItemCountConfig& config);
    void RemoveItemsByConfig(const CD_ItemCountConfig& config);
    // The counts become the configuration's own, keys it lacks are gone.
    void EqualizeFromConfig(const CD_ItemCountConfig& config);

    // The dictionary into its JSON text and back. An empty text, or one
    // that is not a dictionary, leaves the inventory empty (see ReadProblems).
    void Serialize();
    void Deserialize();

    // What the last Deserialize could not read, one phrase per problem.
    const std::vector<std::string>& ReadProblems() const { return readProblems_; }
    // The last Deserialize found a text but no dictionary in it.
    bool DictionaryUnreadable() const { return dictionaryUnreadable_; }
    void ClearReadProblems();

    const kestrun::StringIntDictionary& Items() const { return itemDictionary_; }
    bool AutoRemoveKeysOnZeroAmount() const { return autoRemoveKeysOnZeroAmount_; }
    void SetAutoRemoveKeysOnZeroAmount(bool on) { autoRemoveKeysOnZeroAmount_ = on; }
    void SetDisplayName(std::string name) { displayName_ = std::move(name); }
    const std::string& SerializedJson() const { return serializedJson_itemDictionary_; }
    void SetSerializedJson(std::string text) { serializedJson_itemDictionary_ = std::move(text); }

    static void Describe(engine::TypeBuilder<InventoryData>& t);

private:
    // The key's count slot, inserting it at 0 (with onKeyAdded) when absent.
    int& Slot(const std::string& key);
    void RaiseChanged(const std::string& key);
    void DropKey(const std::string& key);
    void ReadDictionary();

    kestrun::StringIntDictionary itemDictionary_;
    std::string serializedJson_itemDictionary_;
    std::vector<engine::Ref<engine::Object>> serializedObject_itemDictionary_;
    bool autoRemoveKeysOnZeroAmount_ = false;
    std::string displayName_;

    kestrun::MulticastAction<std::string, int> onItemAdded_;
    kestrun::MulticastAction<std::string, int> onItemRemoved_;
    kestrun::MulticastAction<std::string, int> onItemChanged_;
    kestrun::MulticastAction<std::string> onKeyAdded_;
    kestrun::MulticastAction<std::string> onKeyRemoved_;
    kestrun::MulticastAction<> onRemoveAll_;

    std::vector<std::string> readProblems_;
    bool dictionaryUnreadable_ = false;
};

} // namespace game
