#pragma once
// Registers the ready-made states: composite and sequenced states, effect
// states and float operations, variable sharing, timers and displays, and
// the small states on blackboards and variables.
//
//   kestrun::RegisterStateTypes();   // once, after the actor core's types

namespace kestrun {

void RegisterStateTypes();

} // namespace kestrun
