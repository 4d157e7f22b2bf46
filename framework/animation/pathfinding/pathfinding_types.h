#pragma once
// Registers the path-finding keys, calculators and states (and the
// navigation library's components) for content.

namespace kestrun {

void RegisterPathfindingTypes();

} // namespace kestrun
