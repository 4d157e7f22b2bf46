/*
 * Closed-form ballistics without drag, plus one stepping function for moving a projectile frame by
 * frame. Gravity g is a signed acceleration along y, negative for downward, and the formulas rely
 * on that sign. Most problems are reduced to a horizontal distance and a height difference; the
 * questions about a fixed launch speed share one discriminant, whose sign tells whether the target
 * is in reach. Functions returning bool report through it whether a solution exists.
 */
#include "studio/scene/projectile_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/diagnostics/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace velmor {

using engine::Vector3;

namespace {

constexpr float kSqrtHalf = 0.70710677f;
constexpr float kHalfPi = 1.5707964f;

Vector3 Horizontal(Vector3 from, Vector3 to) { return {to.x - from.x, 0.0f, to.z - from.z}; }

// v^4 + g (2 dy v^2 - g d^2): the discriminant of the launch angle.
float Discriminant(float g, float speed, float dy, float d) {
    // Zero is the limit of reach, where the two launch angles merge; below zero the speed is too
    // low. With g -10, speed 10 and level ground, d = 10 gives 10000 - 10000 = 0.
    float v2 = speed * speed;
    return v2 * v2 + g * (2.0f * dy * v2 - g * d * d);
}

} // namespace

float ProjectileHelper::ComputeSpeedToReachMaxFlatRange(float range, float g, float& timeToLand) {
    // Assumes a 45 degree launch, whose flat range is the longest. Range 10 with g -10 lands after
    // about 1.41 s; the horizontal speed 7.07 divided by cos 45 gives 10.
    timeToLand = std::sqrt(range / (-0.5f * g));
    return range / timeToLand / kSqrtHalf;
}

bool ProjectileHelper::CanReachTargetWithSpeed(Vector3 start, Vector3 target, float g, float speed) {
    return Discriminant(g, speed, target.y - start.y, Horizontal(start, target).Magnitude()) >= 0.0f;
}

bool ProjectileHelper::ComputeDirectionToHitTargetWithSpeed(Vector3 start, Vector3 target, float g, float speed,
                                                            Vector3& direction1, Vector3& direction2) {
    Vector3 flat = Horizontal(start, target);
    float d = flat.Magnitude();
    Vector3 n = flat.Normalized();
    float discriminant = Discriminant(g, speed, target.y - start.y, d);
    bool reachable = discriminant >= 0.0f;
    // Out of reach, both directions collapse into the same finite aim, and only the return value
    // tells the caller that it will miss.
    if (!reachable) discriminant = 0.0f;
    // Around this axis a positive angle tilts the flat direction upward.
    Vector3 axis = Vector3::Cross(n, Vector3::Up());
    float v2 = speed * speed;
    float root = std::sqrt(discriminant);
    // With g -10, speed 10 and a level target 5 away, the root is about 86.6, giving a high arc of
    // 75 degrees and a low one of 15.
    float high = std::atan((v2 + root) / (-g * d)) * engine::Mathf::Rad2Deg;
    float low = std::atan((v2 - root) / (-g * d)) * engine::Mathf::Rad2Deg;
    direction1 = engine::Quaternion::AngleAxis(high, axis) * n;
    direction2 = engine::Quaternion::AngleAxis(low, axis) * n;
    return reachable;
}

bool ProjectileHelper::ComputeTimeToHitGround(Vector3 start, Vector3 velocity, float groundLevel, float g,
                                              float& timeToHit) {
    float discriminant = velocity.y * velocity.y + 2.0f * g * (groundLevel - start.y);
    timeToHit = -1.0f;
    if (discriminant < 0.0f) return false;
    float root = std::sqrt(discriminant);
    // The later root is the landing; the earlier one is the upward crossing or lies before the
    // start. A drop from 5 with g -10 and no vertical speed gives roots -1 and 1, so 1. If both
    // are negative the function fails and timeToHit stays -1.
    float t = std::max((root - velocity.y) / g, (-velocity.y - root) / g);
    if (t < 0.0f) return false;
    timeToHit = t;
    return true;
}

Vector3 ProjectileHelper::ComputePositionAtTimeAhead(Vector3 position, Vector3 velocity, float g, float t) {
    return position + velocity * t + Vector3(0.0f, 0.5f * g * t * t, 0.0f);
}

Vector3 ProjectileHelper::ComputeVelocityAtTimeAhead(Vector3, Vector3 velocity, float g, float t) {
    return {velocity.x, velocity.y + g * t, velocity.z};
}

Vector3 ProjectileHelper::ComputeVelocityToHitTargetAtTime(Vector3 start, Vector3 target, float g, float t) {
    if (t <= 0.0f) engine::Debug::LogError("ComputeStartVelocity called with invalid timeToTargetPosition");
    Vector3 flat = Horizontal(start, target);
    Vector3 horizontal = flat.Normalized() * (flat.Magnitude() / t);
    float dy = target.y - start.y;
    // Solves dy = vy t + g t^2 / 2 for vy, so t must be positive. With dy 0, t 2 and g -10, vy is
    // 10.
    return {horizontal.x, (dy - 0.5f * g * t * t) / t, horizontal.z};
}

void ProjectileHelper::UpdateProjectile(Vector3& position, Vector3& velocity, float g, float dt) {
    // The position advances with the velocity from before this step; swapping the two lines would
    // change the path.
    position += velocity * dt;
    velocity.y += g * dt;
}

float ProjectileHelper::ComputeGravityToReachTargetWithSpeedAndElevation(float distanceOffset, float heightOffset,
                                                                         float elevationRadians, float speed) {
    float c = std::cos(elevationRadians);
    // The height equation solved for g, so distanceOffset must not be zero. At 45 degrees,
    // distance 10, height 0 and speed 10 the result is -10; it is negative whenever the target
    // lies below the launch line.
    return 2.0f * speed * speed * c * c * (heightOffset - distanceOffset * std::tan(elevationRadians)) /
           (distanceOffset * distanceOffset);
}

bool ProjectileHelper::ComputeSpeedToReachTargetWithElevation(Vector3 start, Vector3 target, float elevationRadians,
                                                              float g, float& speed) {
    speed = 0.0f;
    float d = Horizontal(start, target).Magnitude();
    float dy = target.y - start.y;
    // Straight up, the tangent is unusable, so this case is solved apart: only a target directly
    // above or below can be hit. One at or below the start needs no speed, and one 5 above with g
    // -10 needs 10, which puts the apex on it.
    if (std::fabs(elevationRadians - kHalfPi) < engine::Mathf::Epsilon) {
        if (d > engine::Mathf::Epsilon) return false;
        if (dy <= 0.0f) return true;
        speed = std::sqrt(-2.0f * g * dy);
        return true;
    }
    float rise = d * std::tan(elevationRadians);
    // Gravity bends the path below the launch line, so a target on or above that line cannot be
    // hit at any speed. Passing this check also keeps the quotient under the root positive for
    // negative g.
    if (dy >= rise) return false;
    float c = std::cos(elevationRadians);
    speed = std::sqrt(d * d * g / (2.0f * c * c * (dy - rise)));
    return true;
}

bool ProjectileHelper::ComputeSpeedToReachFlatRangeWithElevation(float elevationRadians, float range, float g,
                                                                 float& speed) {
    speed = 0.0f;
    if (elevationRadians <= 0.0f) return false;
    // This is the squared horizontal speed: 45 degrees, range 10 and g -10 give 50, hence a launch
    // speed of 10. An elevation past vertical has a negative tangent and is refused by the next
    // check.
    float s = -g * range / (2.0f * std::tan(elevationRadians));
    if (s < 0.0f) return false;
    speed = std::sqrt(s) / std::cos(elevationRadians);
    return true;
}

// Takes the height before the distance, the reverse of the gravity function above, and returns
// radians.
bool ProjectileHelper::ComputeElevationToHitTargetWithSpeed(float heightOffset, float distanceOffset, float g,
                                                            float speed, bool useSmallerAngle, float& angleRadians) {
    angleRadians = 0.0f;
    float discriminant = Discriminant(g, speed, heightOffset, distanceOffset);
    if (discriminant < 0.0f) return false;
    float v2 = speed * speed;
    float root = std::sqrt(discriminant);
    float first = (v2 + root) / (-g * distanceOffset);
    float second = (v2 - root) / (-g * distanceOffset);
    // Comparing tangents is enough, because the arctangent preserves their order.
    float chosen = useSmallerAngle ? std::min(first, second) : std::max(first, second);
    angleRadians = std::atan(chosen);
    return true;
}

} // namespace velmor
