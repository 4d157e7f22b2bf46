#pragma once

namespace engine {

// Registers the animation types for content.
void RegisterAnimationTypes();

} // namespace engine
