#pragma once
// One call that registers every run-time type of the framework (and the
// engine's below it), so a game's main cannot leave a library out:
//
//   kestrun::RegisterFrameworkTypes();
//   velmor::RegisterStudioTypes();
//   game::RegisterGameTypes();
//
// Order does not matter for names: a type first met as a field of a game
// type takes its library's name when that library registers it.

namespace kestrun {

// Engine types, foundation, variables, blackboards and fields, with the
// resets of their process-wide tables and the action keys' value form.
void RegisterFrameworkTypes();

} // namespace kestrun
