#pragma once
// Registration of the effect states, the float operations and their
// effect asset, the variable sharing states, the timer and the float text
// display.

namespace kestrun {

void RegisterEffectAndSharingTypes();

} // namespace kestrun
