#pragma once
// How a purchase report names an item: its type and sub-type, read from the
// item's data blackboard name when the representation keeper holds the item
// ("Skin_Red" -> p0 "Skin", p1 "Red"), else from the item-key text
// ("type=Skin,name=Red" -> x "Skin", y "Red"):
//
//   case                             attempt              completion
//   represented                      p0_p1, UnKnown       p0, p0_p1
//   two entries, both with "="       x, x_y               x, x_y
//   entry 0 without "="              UnKnown, UnKnown_y   UnKnown, UnKnown_y
//   entry 1 without "="              x, UnKnown           x, UnKnown
//   fewer than two entries           UnKnown, UnKnown     UnKnown, UnKnown
//
// x and y are the texts after the first "=" of their entry, up to any next
// "=". A blackboard name without "_" reads its second part as "UnKnown".

#include <string>

namespace game {

class InventoryRepresentationKeeper;

inline constexpr const char* kUnknownItemPart = "UnKnown";

struct ItemTypeParts {
    std::string type;
    std::string subType;
    // Read from the item's data blackboard name.
    bool represented = false;
};

ItemTypeParts AttemptTypeParts(const std::string& itemID, const InventoryRepresentationKeeper* keeper);
ItemTypeParts CompletionTypeParts(const std::string& itemID, const InventoryRepresentationKeeper* keeper);

// "RV_" + type + "_" + sub-type + "_" + location.
std::string AttemptPlacementText(const ItemTypeParts& parts, const std::string& location);
// "ResourceEvent_PurchaseComplete:" + type + ":" + sub-type + ":" + method + ":" + level.
std::string PurchaseCompleteEvent(const ItemTypeParts& parts, const std::string& method, int level);

} // namespace game
