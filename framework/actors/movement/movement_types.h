#pragma once
// Registers the movement area's types: the ground check's result value.
//
//   kestrun::RegisterMovementTypes();   // once, before content loads

namespace kestrun {

void RegisterMovementTypes();

} // namespace kestrun
