#pragma once

namespace kestrun {

// Registers the states that sit on blackboards and variables (the
// main pushers, the applier state, the contribution
// initializers) and their field types; called by RegisterStateTypes().
void RegisterActorStateTailTypes();

} // namespace kestrun
