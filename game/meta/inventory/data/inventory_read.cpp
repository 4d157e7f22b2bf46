/*
 * Decodes the text of one save entry into an inventory, prefixing its log lines with the file and
 * entry. Problems collected while decoding are logged and then cleared, and an inventory whose
 * dictionary was unreadable is dropped instead of returned.
 */
#include "game/meta/inventory/data/inventory_read.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/serialization/value_form.h"

namespace game {

std::string SaveEntryText(std::string_view file, std::string_view key) {
    return std::string(file) + ", entry " + std::string(key);
}

void ReportReadProblems(InventoryData& inventory, std::string_view where) {
    for (const std::string& problem : inventory.ReadProblems())
        engine::Debug::LogError(std::string(where) + ": " + problem);
    inventory.ClearReadProblems();
}

std::shared_ptr<InventoryData> ReadInventorySaveEntry(std::string_view text,
                                                      const std::vector<engine::Ref<engine::Object>>& references,
                                                      std::string_view file, std::string_view key) {
    const std::string where = SaveEntryText(file, key);
    std::shared_ptr<InventoryData> inventory;
    if (!engine::DeserializeValue(text, references, inventory)) {
        engine::Debug::LogError(where + ": the entry is not an inventory; it is skipped");
        return nullptr;
    }
    // The text can decode successfully to a null inventory; that gives null without a log line.
    if (inventory == nullptr) return nullptr;
    // Read before the report, which clears the problem list.
    const bool unreadable = inventory->DictionaryUnreadable();
    ReportReadProblems(*inventory, where);
    if (unreadable) {
        engine::Debug::LogError(where + ": the saved inventory is skipped");
        return nullptr;
    }
    // Item problems alone do not stop the entry; the caller gets the inventory with its problem
    // list already emptied.
    return inventory;
}

} // namespace game
