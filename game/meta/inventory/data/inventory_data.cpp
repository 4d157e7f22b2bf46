/*
 * Keeps item counts in one dictionary and reports changes through events. Add, remove and set
 * write the new count first and raise events afterwards, so handlers see the finished value; the
 * configuration operations, Initialize and Deserialize change the dictionary silently. For storage
 * the dictionary is turned into a JSON text member just before the fields are written and rebuilt
 * from it just after they are read. Lines logged while that text is parsed, and negative counts
 * found in it, are collected as read problems.
 */
#include "game/meta/inventory/data/inventory_data.h"

#include <limits>
#include <string_view>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/field_json.h"
#include "framework/foundation/serialization/k_serialization.h"
#include "game/meta/inventory/items/item_count_config.h"

namespace game {

namespace {

// Counts stay 32-bit: a sum past the range stops at its end instead of wrapping.
int ClampToInt(std::int64_t value) {
    // Callers widen to 64 bits before they add or subtract, so the true result arrives here:
    // 2147483647 + 5 comes in as 2147483652 and leaves as 2147483647.
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

constexpr std::string_view kValueFormPrefix = "Value form: ";

std::string WithoutValueFormPrefix(const std::string& text) {
    // "Value form: bad count" becomes "bad count"; a text without the prefix passes unchanged.
    return text.starts_with(kValueFormPrefix) ? text.substr(kValueFormPrefix.size()) : text;
}

} // namespace

InventoryData::InventoryData(const InventoryData& other)
    : itemDictionary_(other.itemDictionary_), serializedJson_itemDictionary_(other.serializedJson_itemDictionary_),
      serializedObject_itemDictionary_(other.serializedObject_itemDictionary_),
      autoRemoveKeysOnZeroAmount_(other.autoRemoveKeysOnZeroAmount_), displayName_(other.displayName_) {}

// Raises no events, although the counts may change. The target keeps its own subscribers and its
// own read problems.
InventoryData& InventoryData::operator=(const InventoryData& other) {
    if (this == &other) return *this;
    itemDictionary_ = other.itemDictionary_;
    // The text is copied as it stands and may lag behind the counts until the next Serialize.
    serializedJson_itemDictionary_ = other.serializedJson_itemDictionary_;
    serializedObject_itemDictionary_ = other.serializedObject_itemDictionary_;
    autoRemoveKeysOnZeroAmount_ = other.autoRemoveKeysOnZeroAmount_;
    displayName_ = other.displayName_;
    return *this;
}

// Gives 0 both for an absent key and for one held at 0; ContainsKey tells them apart.
int InventoryData::GetItemCount(const std::string& key) const {
    const int* held = itemDictionary_.Find(key);
    return held != nullptr ? *held : 0;
}

std::int64_t InventoryData::TotalItemCount() const {
    // Summed in 64 bits, since several 32-bit counts can exceed the int range together.
    std::int64_t total = 0;
    for (const auto& entry : itemDictionary_) total += entry.second;
    return total;
}

bool InventoryData::CanRemoveItem(const std::string& key, int count) const {
    const int* held = itemDictionary_.Find(key);
    // An absent key fails even for a count of 0. With 3 held, 3 passes and 4 does not, whereas
    // RemoveItem would take the 3 it finds.
    return held != nullptr && *held >= count;
}

// Raises no event itself; AddItem and SetItemCount raise onKeyAdded_ on their own. The reference
// points into the dictionary, so finish with it before invoking handlers, which may add or drop
// keys.
int& InventoryData::Slot(const std::string& key) {
    if (int* held = itemDictionary_.Find(key)) return *held;
    return itemDictionary_[key];
}

void InventoryData::RaiseChanged(const std::string& key) {
    // Read after the amount handlers ran: a change they made is included.
    if (onItemChanged_.HasSubscribers()) onItemChanged_.Invoke(key, GetItemCount(key));
}

void InventoryData::DropKey(const std::string& key) {
    // Erased before the event, so a handler that asks for the key finds it gone.
    itemDictionary_.Erase(key);
    onKeyRemoved_.Invoke(key);
}

int InventoryData::AddItem(const std::string& key, int count) {
    // Must be asked before Slot, which inserts the key and would make the answer always false.
    const bool entered = !itemDictionary_.Contains(key);
    int& held = Slot(key);
    held = ClampToInt(std::int64_t{held} + count);
    if (entered) onKeyAdded_.Invoke(key);
    // Handlers get the requested count, even where the stored sum was clamped.
    onItemAdded_.Invoke(key, count);
    RaiseChanged(key);
    return count;
}

int InventoryData::RemoveItem(const std::string& key, int count) {
    int* held = itemDictionary_.Find(key);
    if (held == nullptr) {
        engine::Debug::Log("Key no longer exists");
        return 0;
    }
    // With 3 held, a request for 2 removes 2 and leaves 1. A key held at 0 removes 0 and still
    // raises the events.
    const int removed = count < *held ? count : *held;
    *held = ClampToInt(std::int64_t{*held} - removed);
    onItemRemoved_.Invoke(key, removed);
    RaiseChanged(key);
    // Looks the key up again because handlers may have refilled or dropped it since. If one added
    // 2 after the count reached 0, the key stays.
    if (autoRemoveKeysOnZeroAmount_ && itemDictionary_.Contains(key) && GetItemCount(key) == 0) DropKey(key);
    return removed;
}

int InventoryData::SetItemCount(const std::string& key, int count) {
    // An absent key rises from 0, so displays and the coin text hear its first value.
    const bool entered = !itemDictionary_.Contains(key);
    int& held = Slot(key);
    const int old = held;
    held = count;
    if (entered) onKeyAdded_.Invoke(key);
    // Events carry the size of the change, not the new count: 3 to 10 raises onItemAdded_ with 7,
    // 10 to 4 raises onItemRemoved_ with 6. An absent key set to 0 raises only onKeyAdded_, and an
    // unchanged count raises nothing.
    if (count > old) onItemAdded_.Invoke(key, ClampToInt(std::int64_t{count} - old));
    else if (count < old) onItemRemoved_.Invoke(key, ClampToInt(std::int64_t{old} - count));
    if (count != old) RaiseChanged(key);
    return count;
}

void InventoryData::RemoveAll() {
    // Walks a copy of the keys, because erasing from the dictionary while iterating over it would
    // disturb the loop. No event is raised per key.
    for (const std::string& key : AvailableItemKeys()) {
        if (autoRemoveKeysOnZeroAmount_) itemDictionary_.Erase(key);
        else if (int* held = itemDictionary_.Find(key)) *held = 0;
    }
    onRemoveAll_.Invoke();
}

void InventoryData::Initialize(const kestrun::StringIntDictionary* defaults) {
    // Replaces all counts without raising events; null defaults give an empty inventory.
    itemDictionary_ = defaults != nullptr ? *defaults : kestrun::StringIntDictionary{};
}

std::vector<std::string> InventoryData::AvailableItemKeys() const {
    std::vector<std::string> keys;
    keys.reserve(itemDictionary_.size());
    for (const auto& entry : itemDictionary_) keys.push_back(entry.first);
    return keys;
}

void InventoryData::AddItemsFromConfig(const CD_ItemCountConfig& config) {
    // Adds on top of what is held: 4 held and 3 configured give 7. Keys not held yet start from 0.
    for (const auto& [key, count] : config.GetDictionary()) {
        int& held = Slot(key);
        held = ClampToInt(std::int64_t{held} + count);
    }
}

void InventoryData::SetItemsFromConfig(const CD_ItemCountConfig& config) {
    // Overwrites the listed keys and leaves the others alone, unlike EqualizeFromConfig.
    for (const auto& [key, count] : config.GetDictionary()) itemDictionary_[key] = count;
}

void InventoryData::RemoveItemsByConfig(const CD_ItemCountConfig& config) {
    // Only the configuration's keys matter here; a listed key goes whatever its count, on either
    // side.
    for (const auto& entry : config.GetDictionary()) itemDictionary_.Erase(entry.first);
}

void InventoryData::EqualizeFromConfig(const CD_ItemCountConfig& config) { itemDictionary_ = config.GetDictionary(); }

void InventoryData::Serialize() {
    kestrun::KSerialization::SerializeWithReferences(itemDictionary_, serializedObject_itemDictionary_,
                                                     serializedJson_itemDictionary_);
}

void InventoryData::ClearReadProblems() {
    readProblems_.clear();
    dictionaryUnreadable_ = false;
}

void InventoryData::Deserialize() {
    // Problems and counts are cleared before the empty-text return, so nothing of an earlier read
    // remains.
    ClearReadProblems();
    itemDictionary_ = {};
    if (serializedJson_itemDictionary_.empty()) return;
    ReadDictionary();
}

// The value form's own lines about the text become this read's problems,
// so that the reader can name the file they came from.
void InventoryData::ReadDictionary() {
    // Parsed into a local dictionary, so a failed read cannot leave partial counts in the
    // inventory, which Deserialize has just emptied.
    kestrun::StringIntDictionary read;
    bool readable = false;
    {
        // The capture covers only the parse and the copying of its lines; it ends with this block.
        engine::LogCapture capture;
        readable = kestrun::KSerialization::DeserializeWithReferences(read, serializedObject_itemDictionary_,
                                                                      serializedJson_itemDictionary_);
        for (const engine::LogLine& line : capture.Lines())
            readProblems_.push_back("item dictionary: " + WithoutValueFormPrefix(line.text) +
                                    (readable ? "; that item is left out" : ""));
    }
    if (!readable) {
        dictionaryUnreadable_ = true;
        // A failure that logged nothing still gets one phrase, so the problem list is never empty
        // when the text was unreadable.
        if (readProblems_.empty()) readProblems_.push_back("item dictionary: the text holds no dictionary");
        return;
    }
    for (const auto& [key, count] : read) {
        // Zero passes, since it means unlocked. From Skin=Red at -2 and Currency=Coin at 5, only
        // the coins enter, and Skin=Red ends up absent, hence locked.
        if (count < 0) {
            readProblems_.push_back("item \"" + key + "\": count " + std::to_string(count) +
                                    " is negative; that item is left out");
            continue;
        }
        itemDictionary_.Insert(key, count);
    }
}

void InventoryData::Describe(engine::TypeBuilder<InventoryData>& t) {
    using engine::FieldAccess;
    // The dictionary itself is not registered; it travels only as its text and the references
    // beside it.
    t.Field<&InventoryData::serializedJson_itemDictionary_>("_serializedJson_itemDictionary", FieldAccess::Private)
        .Field<&InventoryData::serializedObject_itemDictionary_>("_serializedObject_itemDictionary",
                                                                  FieldAccess::Private)
        .Field<&InventoryData::autoRemoveKeysOnZeroAmount_>("_autoRemoveKeysOnZeroAmount", FieldAccess::Private)
        .Field<&InventoryData::displayName_>("_displayName", FieldAccess::Private);
    // The engine's field reader and writer do the work; the hooks around
    // them move the dictionary into its text before a write and back after a read.
    t.Json(
        [](const engine::TypeInfo& type, void* address, const auto& value, engine::JsonReadContext& ctx) -> bool {
            const bool read = engine::ReadFields(type, address, value, ctx);
            // Has to follow ReadFields, which fills the text that is parsed here. Dictionary
            // problems do not alter the returned result; they stay in ReadProblems.
            static_cast<InventoryData*>(address)->Deserialize();
            return read;
        },
        [](const engine::TypeInfo& type, const void* address, auto& out, engine::JsonWriteContext& ctx) {
            // The cast is needed because Serialize refreshes the text and reference members, and
            // it must do so before WriteFields reads them.
            auto* inventory = const_cast<InventoryData*>(static_cast<const InventoryData*>(address));
            inventory->Serialize();
            engine::WriteFields(type, address, out, ctx);
        });
}

} // namespace game
