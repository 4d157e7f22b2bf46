#pragma once
// Registers the level-flow layer's types for content: the game-mode slot
// states, the level ender and providers, the ending conditions and their
// manager and listeners.
//
//   game::RegisterLevelFlowTypes();   // once at start-up, after the studio's

namespace game {

void RegisterLevelFlowTypes();

} // namespace game
