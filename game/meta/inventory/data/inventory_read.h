#pragma once
// Reading a saved inventory: the save entry is the value form of the
// InventoryData, whose dictionary text sits inside it as a string. What the
// read could not take is logged naming where it came from:
//
//   "Player.save, entry PlayerInventory: item \"Currency=Coin\": count -3 is negative; that item is left out"
//
// An item that cannot be read is left out and the others kept; a
// dictionary text that cannot be read at all leaves the saved inventory
// out, and whoever holds one keeps it.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/objects/object.h"
#include "game/meta/inventory/data/inventory_data.h"

namespace game {

// Logs each read problem of inventory as an error prefixed with where, then forgets them.
void ReportReadProblems(InventoryData& inventory, std::string_view where);

// "<file>, entry <key>"
std::string SaveEntryText(std::string_view file, std::string_view key);

// The inventory a save entry's text holds, or null (logged) when the
// entry or its dictionary cannot be read; file and key name it in the log.
std::shared_ptr<InventoryData> ReadInventorySaveEntry(std::string_view text,
                                                      const std::vector<engine::Ref<engine::Object>>& references,
                                                      std::string_view file, std::string_view key);

} // namespace game
