#pragma once
// Registers the combat states for content: projectiles and guns,
// explosions, spawning and actor stopping, life and death, stagger,
// targeting and attachment.

namespace kestrun {

void RegisterCombatTypes();

} // namespace kestrun
