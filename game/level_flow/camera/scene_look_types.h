#pragma once
// Registers the level camera, the scene look and the time controls for
// content; called by RegisterLevelFlowTypes().

namespace game {

void RegisterSceneLookTypes();

} // namespace game
