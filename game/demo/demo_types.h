#pragma once
// Registers the demo components (the actor, machine and example demos and
// the small demo components) for the app and the demo's tests.
//
//   game::RegisterGameDemoTypes();   // once, after the framework's types

namespace game {

void RegisterGameDemoTypes();

} // namespace game
