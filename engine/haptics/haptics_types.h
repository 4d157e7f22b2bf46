#pragma once

namespace engine {

// Registers the haptic preset enumeration for authored content.
void RegisterHapticsTypes();

} // namespace engine
