#pragma once
// Registers the game-event kit: the inspector event, game events, their listeners, the manager and the monitor (called by RegisterStudioTypes).
//
//   velmor::RegisterEventTypes();   // once, before content loads

namespace velmor {

void RegisterEventTypes();

} // namespace velmor
