#pragma once

namespace engine {

// Registers the rope package's components and assets with the type registry.
void RegisterRopeTypes();

} // namespace engine
