#pragma once
// Registers the actor layer's types (and the layers below it) once.

namespace kestrun {

void RegisterActorTypes();

} // namespace kestrun
