/*
 * Picks random points in a box by handing it to KMath, or around a box by choosing a side and a
 * value for each axis in turn.
 */
#include "framework/foundation/extensions/k_bounds_extension.h"

#include "engine/core/loop/random.h"
#include "framework/foundation/extensions/k_math.h"

namespace kestrun {

namespace {

// One axis: pick the slab below or above the box, then a point in it.
float OutsideOnAxis(float boxMin, float boxMax, float outerMin, float outerMax) {
    // Widening keeps both slabs from being inverted. Box 2 to 4 with outer limits 3 to 10 gives 2
    // to 10, so the lower slab shrinks to the single value 2.
    float low = boxMin < outerMin ? boxMin : outerMin;
    float high = boxMax > outerMax ? boxMax : outerMax;
    if (KMath::RandomBool()) {
        high = boxMin;
    } else {
        low = boxMax;
    }
    return engine::Random::Range(low, high);
}

} // namespace

engine::Vector3 KBoundsExtension::GetRandomPointInBounds(const engine::Bounds& bounds) {
    return KMath::RandomVector3(bounds);
}

engine::Vector3 KBoundsExtension::GetRandomPointOutOfBounds(const engine::Bounds& bounds, float minimumX,
                                                            float maximumX, float minimumY, float maximumY,
                                                            float minimumZ, float maximumZ) {
    engine::Vector3 min = bounds.min(), max = bounds.max();
    // Separate statements keep the draws in x, y, z order.
    float x = OutsideOnAxis(min.x, max.x, minimumX, maximumX);
    float y = OutsideOnAxis(min.y, max.y, minimumY, maximumY);
    float z = OutsideOnAxis(min.z, max.z, minimumZ, maximumZ);
    return {x, y, z};
}

} // namespace kestrun
