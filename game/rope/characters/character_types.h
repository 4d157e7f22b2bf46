#pragma once

namespace game {

// Registers the characters, the motion set and the people and thrown hazards.
void RegisterCharacterTypes();

} // namespace game
