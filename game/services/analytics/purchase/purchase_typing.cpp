/*
 * Turns an item ID into the type and sub-type used in purchase reports, and builds the report
 * strings from them. Both entry points first try the name of the item's blackboard and fall back
 * to parsing the ID itself as comma-separated key=value text. Only the blackboard route arranges
 * the parts differently for attempts and completions and sets the represented flag; the text route
 * gives both the same result.
 */
#include "game/services/analytics/purchase/purchase_typing.h"

#include <optional>
#include <string_view>
#include <vector>

#include "game/meta/inventory/representations/inventory_representation_keeper.h"

namespace game {

namespace {

struct NameParts {
    std::string p0;
    std::string p1;
};

// The item's data blackboard name split at "_", when the keeper holds the item.
std::optional<NameParts> RepresentedParts(const std::string& itemID, const InventoryRepresentationKeeper* keeper) {
    // A null keeper counts as not holding the item, which sends the caller to the key text.
    if (keeper == nullptr || !keeper->Contains(itemID)) return std::nullopt;
    const auto* blackboard = keeper->Dictionary().Find(itemID);
    // A held item without a blackboard still counts as represented: its name is empty, so the
    // parts become "" and "UnKnown".
    const std::string name = blackboard != nullptr && *blackboard ? (*blackboard)->name() : std::string();
    const size_t cut = name.find('_');
    if (cut == std::string::npos) return NameParts{name, kUnknownItemPart};
    const size_t end = name.find('_', cut + 1);
    // Only the first two pieces are kept: "Skin_Red_Big" has cut 4 and end 8, so the second part
    // is substr(5, 3), "Red". Without a second "_", npos as the count takes the whole rest.
    return NameParts{name.substr(0, cut), name.substr(cut + 1, end == std::string::npos ? end : end - cut - 1)};
}

// The text after the entry's first "=", up to any next one; none without "=".
std::optional<std::string> EntryValue(std::string_view entry) {
    const size_t equals = entry.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view rest = entry.substr(equals + 1);
    return std::string(rest.substr(0, rest.find('=')));
}

// The key text's parts, the same for attempts and completions.
ItemTypeParts KeyTextParts(const std::string& itemID) {
    const size_t comma = itemID.find(',');
    if (comma == std::string::npos) return {kUnknownItemPart, kUnknownItemPart};
    const std::string_view text(itemID);
    const std::string_view second = text.substr(comma + 1);
    const std::optional<std::string> x = EntryValue(text.substr(0, comma));
    // Cutting at the next comma keeps a third entry out of the value: "type=Skin,name=Red,size=2"
    // still gives "Red".
    const std::optional<std::string> y = EntryValue(second.substr(0, second.find(',')));
    const std::string type = x.value_or(kUnknownItemPart);
    // Only a missing "=" lands here. An empty value does not: "type=Skin,name=" gives the sub-type
    // "Skin_".
    if (!y) return {type, kUnknownItemPart};
    return {type, type + "_" + *y};
}

} // namespace

ItemTypeParts AttemptTypeParts(const std::string& itemID, const InventoryRepresentationKeeper* keeper) {
    if (const std::optional<NameParts> parts = RepresentedParts(itemID, keeper))
        return {parts->p0 + "_" + parts->p1, kUnknownItemPart, true};
    return KeyTextParts(itemID);
}

ItemTypeParts CompletionTypeParts(const std::string& itemID, const InventoryRepresentationKeeper* keeper) {
    if (const std::optional<NameParts> parts = RepresentedParts(itemID, keeper))
        return {parts->p0, parts->p0 + "_" + parts->p1, true};
    return KeyTextParts(itemID);
}

std::string AttemptPlacementText(const ItemTypeParts& parts, const std::string& location) {
    return "RV_" + parts.type + "_" + parts.subType + "_" + location;
}

std::string PurchaseCompleteEvent(const ItemTypeParts& parts, const std::string& method, int level) {
    return "ResourceEvent_PurchaseComplete:" + parts.type + ":" + parts.subType + ":" + method + ":" +
           std::to_string(level);
}

} // namespace game
