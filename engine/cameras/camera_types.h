#pragma once

namespace engine {

// Registers the virtual camera types for content.
void RegisterCameraTypes();

} // namespace engine
