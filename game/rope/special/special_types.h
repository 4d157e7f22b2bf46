#pragma once

namespace game {

// Registers the special levels (fit target, level events, wrecking ball),
// the deformation and the scene-dressing components.
void RegisterSpecialLevelTypes();

} // namespace game
