#pragma once
// Visibility tests against a camera's view volume: the six planes that
// bound it and a conservative box test against them.
//
//   std::array<Plane, 6> planes = GeometryUtility::CalculateFrustumPlanes(*camera);
//   bool seen = GeometryUtility::TestPlanesAABB(planes, renderer->bounds());

#include <array>
#include <span>

#include "engine/math/bounds.h"
#include "engine/math/plane.h"

namespace engine {

class Camera;

struct GeometryUtility final {
    GeometryUtility() = delete;

    // Left, right, bottom, top, near, far; every normal points into the
    // view volume. The camera's scale is ignored, as its rays ignore it.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);

    // False only when the box lies wholly on the outer side of one plane.
    // A box beyond a corner of the volume may still answer true: the test
    // is cheap and never hides what is seen. Touching counts as inside.
    static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
};

} // namespace engine
