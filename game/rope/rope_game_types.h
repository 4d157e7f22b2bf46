#pragma once

namespace game {

// Registers the rope gameplay's components, assets, records and graph tasks.
void RegisterRopeGameTypes();

} // namespace game
