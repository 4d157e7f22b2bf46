#pragma once
// Registers the combat kit: teams, damage and health handlers, the health bar, damagers, the shooter and the damage response (called by RegisterStudioTypes).
//
//   velmor::RegisterCombatTypes();   // once, before content loads

namespace velmor {

void RegisterCombatTypes();

} // namespace velmor
