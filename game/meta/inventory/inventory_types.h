#pragma once
// Registers the inventory's types for content: item keys and counts, the
// inventory and its key, the player inventory fronts, the representations,
// the item-key dictionaries and the customization slots.
//
//   game::RegisterInventoryTypes();   // once at start-up, after the studio's

namespace game {

void RegisterInventoryTypes();

} // namespace game
