#pragma once
// Registers the ability area of the effects layer for content: the
// sub-behaviour and layer runners, the ability states and presets and the
// skill button.

namespace kestrun {

void RegisterAbilityTypes();

} // namespace kestrun
