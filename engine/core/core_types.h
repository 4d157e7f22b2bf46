#pragma once

namespace engine {

// Registers the engine core's own types (objects, components, transforms,
// data assets). Called once by the application and the test main.
void RegisterCoreTypes();

} // namespace engine
