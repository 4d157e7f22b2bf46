#pragma once

namespace game {

// Registers the moving mechanisms, the spinning level's parts and slicing.
void RegisterMechanismTypes();

} // namespace game
