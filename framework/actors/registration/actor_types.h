#pragma once
// Registers the whole actor layer's types (and the layers below it) once:
// every area's own registration, bottom to top.
//
//   kestrun::RegisterActorTypes();   // by the framework's registration or a test main

namespace kestrun {

void RegisterActorTypes();

} // namespace kestrun
