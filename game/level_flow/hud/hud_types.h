#pragma once
// Registers the in-level HUD's graph tasks; called by the level flow's
// registration.
//
//   RegisterHudTypes();

namespace game {

void RegisterHudTypes();

} // namespace game
