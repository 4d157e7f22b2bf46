#pragma once
// Registers the road's steps and the progress keepers for content.

namespace game {

void RegisterRoadTypes();

} // namespace game
