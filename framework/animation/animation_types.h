#pragma once
// Registers the animation layer (and the layers below it) for content.

namespace kestrun {

void RegisterAnimationLayerTypes();

} // namespace kestrun
