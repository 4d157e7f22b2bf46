#pragma once
// Registers the rope aids' graph tasks (halo, hint, undo); RegisterRopeGameTypes calls it.

namespace game {

void RegisterRopeAidTypes();

} // namespace game
