#pragma once

namespace engine {

// Registers the physics data types for content.
void RegisterPhysicsTypes();

} // namespace engine
