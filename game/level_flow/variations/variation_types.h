#pragma once
// Registers the level variations: the mission record, the variation
// controller, the analytics per variation, the remote-data container and
// the scenario levels.

namespace game {

void RegisterVariationTypes();

} // namespace game
