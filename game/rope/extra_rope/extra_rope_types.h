#pragma once
// Registers the extra-rope offers' types and graph tasks; called by the
// rope library's registration.
//
//   RegisterExtraRopeTypes();

namespace game {

void RegisterExtraRopeTypes();

} // namespace game
