#pragma once
// Random points inside and around a box. Draw order is fixed (see each row)
// so seeded runs repeat.

#include "engine/math/bounds.h"
#include "engine/math/vector3.h"

namespace kestrun {

struct KBoundsExtension final {
    KBoundsExtension() = delete;

    // Three float draws: x, then y, then z.
    static engine::Vector3 GetRandomPointInBounds(const engine::Bounds& bounds);
    // Outside the box on every axis, inside the outer limits (widened to the
    // box first). Per axis a side draw, then a value draw: x, y, z.
    static engine::Vector3 GetRandomPointOutOfBounds(const engine::Bounds& bounds, float minimumX, float maximumX,
                                                     float minimumY, float maximumY, float minimumZ,
                                                     float maximumZ);
};

} // namespace kestrun
