#pragma once
// Registers the effects layer (and the layers below it) for content.

namespace kestrun {

void RegisterEffectsLayerTypes();

} // namespace kestrun
