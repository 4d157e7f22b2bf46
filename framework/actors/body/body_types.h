#pragma once
// Registers the body area's types: the motion relays, the animator's
// root-motion receiver and its key, the humanoid body and the visibility
// operator.
//
//   kestrun::RegisterBodyTypes();   // once, after the actor core's types

namespace kestrun {

void RegisterBodyTypes();

} // namespace kestrun
