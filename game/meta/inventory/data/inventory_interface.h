#pragma once
// What every inventory answers: counts by item-key text, with an event for
// each kind of change. InventoryData (inventory_data.h) is the one the game
// keeps; the operations are listed in their slot order.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/foundation/collections/named_dictionaries.h"
#include "framework/foundation/events/action.h"

namespace game {

// (item-key text, amount or new total)
using ItemCountAction = kestrun::Action<std::string, int>;
using ItemKeyAction = kestrun::Action<std::string>;

class IInventory {
public:
    virtual ~IInventory() = default;

    virtual const std::string& DisplayName() const = 0;
    virtual void SubscribeItemAdded(ItemCountAction action) = 0;
    virtual void UnsubscribeItemAdded(const ItemCountAction& action) = 0;
    virtual void SubscribeItemRemoved(ItemCountAction action) = 0;
    virtual void UnsubscribeItemRemoved(const ItemCountAction& action) = 0;
    virtual void SubscribeKeyAdded(ItemKeyAction action) = 0;
    virtual void UnsubscribeKeyAdded(const ItemKeyAction& action) = 0;
    virtual void SubscribeKeyRemoved(ItemKeyAction action) = 0;
    virtual void UnsubscribeKeyRemoved(const ItemKeyAction& action) = 0;
    virtual void SubscribeRemoveAll(kestrun::Action<> action) = 0;
    virtual void UnsubscribeRemoveAll(const kestrun::Action<>& action) = 0;
    // 0 for an absent key.
    virtual int GetItemCount(const std::string& key) const = 0;
    virtual std::int64_t TotalItemCount() const = 0;
    virtual int ItemKeyCount() const = 0;
    // A key held at 0 is present.
    virtual bool ContainsKey(const std::string& key) const = 0;
    virtual bool CanAddItem(const std::string& key, int count) const = 0;
    virtual bool CanRemoveItem(const std::string& key, int count) const = 0;
    virtual int AddItem(const std::string& key, int count) = 0;
    virtual int RemoveItem(const std::string& key, int count) = 0;
    virtual void RemoveAll() = 0;
    // A copy of defaults, or empty without one; no events.
    virtual void Initialize(const kestrun::StringIntDictionary* defaults) = 0;
    virtual std::vector<std::string> AvailableItemKeys() const = 0;
};

} // namespace game
