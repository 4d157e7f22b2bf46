#pragma once
// Registers the actor core's types: mains and their kinds, state components,
// the state machines, units, groups, relations, lookups, spawning and the
// actor key family. The layer's other areas register their own.
//
//   kestrun::RegisterActorCoreTypes();   // once, before content loads

namespace kestrun {

void RegisterActorCoreTypes();

} // namespace kestrun
