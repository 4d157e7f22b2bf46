#pragma once
// Lays a rope halo between two pins: at their midpoint (plus an offset),
// its up axis from the first pin to the second, its local y scale half
// their distance (x and z kept), so a unit-high halo model spans the pins.
//
//   PlaceHalo(*halo->transform(), pinOne, pinTwo, handOffset);
//
// Shared by the halo of the previous attempt and the tutorials' halo.

#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game {

void PlaceHalo(engine::Transform& halo, engine::Vector3 from, engine::Vector3 to, engine::Vector3 offset = {});

} // namespace game
