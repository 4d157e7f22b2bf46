#pragma once
// Registers the rope and pin look and the letters for content; called by
// RegisterRopeGameTypes().

namespace game {

void RegisterRopeLookTypes();

} // namespace game
