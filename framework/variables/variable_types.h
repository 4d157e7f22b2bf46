#pragma once
// Registers the run-time types of the variable layer: the key classes, so
// that content can create key assets by type name.

namespace kestrun {

void RegisterVariableTypes();

} // namespace kestrun
