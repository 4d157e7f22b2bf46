#pragma once
// Registers the members of the variable node families: the five value
// families and the change listener per node value type ("type": "Single",
// "Vector3", "Object", ...), and the custom-variable node classes per key
// class ("GetFloatVariable", "SetBoolVariable", ...). Called once by
// RegisterGraphNodeTypes().
//
//   RegisterVariableNodeFamilies();
//   NodeClassRegistry::Find("SetIVariableValue", "Single");   // found
//
// Every member is made in node_families.cpp, so no other file compiles
// per-type node code.

namespace kestrun {

void RegisterVariableNodeFamilies();

} // namespace kestrun
