#pragma once
// Registers the physics-interaction kit: collectors, the collector manager,
// the controllers and the responses (called by RegisterStudioTypes).

namespace velmor {

void RegisterInteractionTypes();

} // namespace velmor
