#pragma once

namespace kestrun {

// Registers the composite states: multi-states, branches, the scene-object
// and sequenced multi-states.
void RegisterCompositeStateTypes();

} // namespace kestrun
