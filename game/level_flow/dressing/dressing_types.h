#pragma once

namespace game {

// Registers the shader-global feeders and the sample and editor-only components.
void RegisterDressingTypes();

} // namespace game
