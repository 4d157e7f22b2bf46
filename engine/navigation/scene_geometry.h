#pragma once
// The static colliders of the loaded scenes as navigation-mesh geometry:
// enabled, active, solid (not triggers) colliders under no rigid body, on
// the layers of the mask. Boxes, balls and capsules are solids; mesh
// colliders are surfaces.

#include "engine/math/bounds.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {

class Collider;

// Appends one collider's geometry (nothing for a shapeless one).
void AddColliderGeometry(const Collider& collider, NavMeshGeometry& geometry);

// Every static collider of the loaded scenes (and the persistent one) on
// the layers of layerMask; with limit, only those whose box meets it.
NavMeshGeometry CollectStaticGeometry(int layerMask, const Bounds* limit);

} // namespace engine
