#pragma once
// The game's registrations, and the one start-up call that registers every
// library's types (framework, studio, game) for the app and its tests.

namespace game {

void RegisterGameTypes();
void RegisterAllTypes();

} // namespace game
