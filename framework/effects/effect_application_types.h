#pragma once
// Registers the effect model, the effects, the appliers and the hit
// detection states for content.

namespace kestrun {

void RegisterEffectApplicationTypes();

} // namespace kestrun
