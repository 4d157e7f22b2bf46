/*
 * Measures the angle between two vectors and compares it with a limit, treating a narrow band
 * around the limit as the limit itself.
 */
#include "framework/detection/detection_math.h"

#include <cmath>

namespace kestrun {

double KDetectionMath::AngleDegrees(engine::Vector3 from, engine::Vector3 to) {
    const double ax = from.x, ay = from.y, az = from.z, bx = to.x, by = to.y, bz = to.z;
    const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
    const double cross = std::sqrt(cx * cx + cy * cy + cz * cz);
    const double dot = ax * bx + ay * by + az * bz;
    // The vectors need not be normalized, as their lengths scale both arguments alike. For (1,0,0)
    // and (1,1,0) both are 1, which gives 45 degrees.
    return std::atan2(cross, dot) * (180.0 / 3.14159265358979323846);
}

bool KDetectionMath::OnAngle(double angle, float limit) {
    return std::fabs(angle - static_cast<double>(limit)) <= kEqualAngle;
}

bool KDetectionMath::IsStrictlyBelowAngle(engine::Vector3 from, engine::Vector3 to, float limit) {
    const double angle = AngleDegrees(from, to);
    // With a limit of 45, an angle of 44.99995 counts as on it, so neither the below nor the above
    // test holds.
    return !OnAngle(angle, limit) && angle < limit;
}

bool KDetectionMath::IsStrictlyAboveAngle(engine::Vector3 from, engine::Vector3 to, float limit) {
    const double angle = AngleDegrees(from, to);
    return !OnAngle(angle, limit) && angle > limit;
}

} // namespace kestrun
