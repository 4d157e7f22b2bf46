#pragma once
// Registers the scene kit: singletons, the small scene components, ragdolls, projectiles, the rotater, the pivot tool and the line-of-sight caster (called by RegisterStudioTypes).
//
//   velmor::RegisterSceneTypes();   // once, before content loads

namespace velmor {

void RegisterSceneTypes();

} // namespace velmor
