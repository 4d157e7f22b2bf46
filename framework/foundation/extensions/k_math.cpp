/*
 * Does the framework's scalar, random and ballistic arithmetic without keeping state of its own;
 * random draws and world gravity come from the engine. Both path methods step a shot through
 * SamplePath, and GetHitPosition then casts rays between neighbouring points. Both aiming methods
 * share LeadPoint, with the ballistic one solving a launch pitch before and after it. Gravity is a
 * signed value, negative for a downward pull.
 */
#include "framework/foundation/extensions/k_math.h"

#include <cmath>
#include <cstdint>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/random.h"
#include "engine/math/mathf.h"
#include "framework/foundation/extensions/k_physics_probe.h"

namespace kestrun {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// Seconds between samples: a smaller step follows the curve more closely but costs more raycasts
// and shortens the time the sample cap can cover.
constexpr float kHitSearchStep = 0.35f;
constexpr float kAimPointDistance = 5.0f;

Vector3 ToWorld(Vector3 point, const engine::Ref<engine::Transform>& referencedTransform) {
    const engine::Transform* transform = referencedTransform.get();
    // With no live transform the point is returned unchanged, as already being in world space.
    return transform != nullptr ? transform->TransformPoint(point) : point;
}

// Where to aim so that a shot at speed meets a target moving at velocity.
Vector3 LeadPoint(Vector3 start, Vector3 velocity, Vector3 target, float speed) {
    // Estimates the flight time to the target's present place, then corrects it once by how much
    // the distance changes meanwhile. Target 10 ahead, moving away at 5, shot speed 10: the flight
    // takes 1 s, the target reaches 15, the extra time is 0.5 s and the aim point is 17.5. The
    // speed must not be zero.
    float distance = Vector3::Distance(start, target);
    float flightTime = distance / speed;
    Vector3 future = target + velocity * flightTime;
    // Nothing to lead when the shot starts at the target.
    float extraTime = distance == 0.0f ? 0.0f
                                       : flightTime * ((future - start).Magnitude() - (target - start).Magnitude()) /
                                             distance;
    return velocity * flightTime + (target + velocity * extraTime);
}

int SampleCount(float flightBound, float timeResolution) {
    float samples = flightBound / timeResolution;
    // The negated test also sends NaN and infinity to the cap, so neither reaches the integer
    // conversion.
    if (!(samples < static_cast<float>(KMath::kMaxBallisticSamples))) return KMath::kMaxBallisticSamples;
    return Mathf::CeilToInt(samples);
}

// Time until the shot is back at its start height. Measured from straight
// up, not from the horizon: a horizontal shot gets the longest bound.
float FlightBound(Vector3 forward, float velocity, float gravity) {
    float fromUp = Vector3::Angle(forward, Vector3::Up());
    // The minus sign cancels that of a downward gravity. A horizontal shot at speed 10 under
    // gravity -10 gets 2 s.
    return 2.0f * velocity * std::sin(fromUp * -Mathf::Deg2Rad) / gravity;
}

// Points every step seconds until the bound, bent by the physics gravity.
// A bound that is not positive gives no points.
std::vector<Vector3> SamplePath(Vector3 position, Vector3 speed, float step, float bound) {
    // Written as a negated test so that a NaN bound also ends here.
    if (!(bound > 0.0f)) return {};
    // A bound of 1 s at a step of 0.35 s gives 2.86, rounded up to 3 points at 0, 0.35 and 0.7 s.
    std::vector<Vector3> path(static_cast<size_t>(SampleCount(bound, step)), Vector3::Zero());
    float elapsed = 0.0f;
    for (size_t i = 0; i < path.size();) {
        path[i++] = position;
        // The move uses the speed from before this step's pull, so the first segment is straight
        // along the launch direction. Swapping the two updates would shift the whole path.
        position += speed * step;
        Vector3 pull = KPhysicsProbe::Gravity();
        elapsed += step;
        speed += pull * step;
        if (elapsed >= bound) break;
    }
    return path;
}

} // namespace

float KMath::GetPercentage(float min, float max, float value) {
    // Keeps the division below from running on a zero width. Otherwise values outside the range
    // pass through: 25 between 10 and 20 gives 1.5.
    if (min == max) return 1.0f;
    return (value - min) / (max - min);
}

float KMath::MapTo(float startMin, float startMax, float targetMin, float targetMax, float value) {
    return Mathf::Lerp(targetMin, targetMax, Mathf::InverseLerp(startMin, startMax, value));
}

int KMath::Sigma(int amount) {
    // Unsigned arithmetic wraps without undefined behaviour, as the 32-bit original did.
    uint32_t product = static_cast<uint32_t>(amount) * (static_cast<uint32_t>(amount) + 1u);
    // One of two neighbouring numbers is even, so the product is even also after wrapping and the
    // halving is exact. For 4 it is 20 / 2 = 10.
    return static_cast<int32_t>(product) / 2;
}

bool KMath::RandomBool() { return engine::Random::Range(0, 2) == 1; }

Vector3 KMath::RandomVector3(const engine::Bounds& bounds, engine::Ref<engine::Transform> referencedTransform) {
    Vector3 min = bounds.min(), max = bounds.max();
    // Each Vector2 carries one axis as a range, low end in x and high end in y.
    return RandomVector3({min.x, max.x}, {min.y, max.y}, {min.z, max.z}, referencedTransform);
}

Vector3 KMath::RandomVector3(Vector2 xRange, Vector2 yRange, Vector2 zRange,
                             engine::Ref<engine::Transform> referencedTransform) {
    // Separate statements fix the draw order x, y, z.
    float x = engine::Random::Range(xRange.x, xRange.y);
    float y = engine::Random::Range(yRange.x, yRange.y);
    float z = engine::Random::Range(zRange.x, zRange.y);
    return ToWorld({x, y, z}, referencedTransform);
}

Vector2 KMath::Quadratic(float a, float b, float c) {
    float discriminant = b * b + (-4.0f * a) * c;
    // NaN for a negative discriminant, but the branch taken in that case does not read it.
    float root = std::sqrt(discriminant);
    // For x^2 - 3x + 2 the discriminant is 1 and the roots are 2 and 1. With x^2 + 2x + 5 it is
    // -16, and the line after gives -1 twice. a must not be zero.
    if (discriminant > 0.0f) return {(root - b) / (a + a), (-b - root) / (a + a)};
    float single = discriminant == 0.0f ? (root - b) / (a + a) : -b / (a + a);
    return {single, single};
}

float KMath::QuadriaticPlus(float a, float b, float c) {
    // Unlike Quadratic, this has no branch for a negative discriminant: the result is then NaN.
    return (-b + std::sqrt(b * b - 4.0f * a * c)) / (2.0f * a);
}

float KMath::QuadriaticNeg(float a, float b, float c) {
    return (-b - std::sqrt(b * b - 4.0f * a * c)) / (2.0f * a);
}

engine::Matrix4x4 KMath::CreateDirectionTransformer(Vector3 worldDirection) {
    return engine::Matrix4x4::TRS(Vector3::Zero(), Quaternion::LookRotation(worldDirection, Vector3::Up()),
                                  Vector3::One());
}

bool KMath::CalculateTrajectory(Vector3 start, Vector3 end, float muzzleVelocity, float gravity, float& angle) {
    float dx = end.x - start.x;
    float dz = end.z - start.z;
    float horizontalSqr = dx * dx + dz * dz;
    float dy = end.y - start.y;
    float speedSqr = muzzleVelocity * muzzleVelocity;
    float discriminant = speedSqr * speedSqr + (speedSqr * (2.0f * dy) - horizontalSqr * gravity) * gravity;
    // Negative means that no pitch reaches the end point at this speed.
    if (discriminant < 0.0f) {
        angle = -45.0f;
        return false;
    }
    // Adding the root to the squared speed selects the flatter of the two possible arcs. Speed 10,
    // gravity -10 and a level target 5 away give a root of 86.6 and atan2(50, 186.6), so the angle
    // is -15 degrees.
    angle = -Mathf::Rad2Deg * std::atan2(std::sqrt(horizontalSqr) * -gravity, speedSqr + std::sqrt(discriminant));
    return true;
}

float KMath::GetTimeOfFlight(float vel, float angle, float height, float gravity) {
    (void)height;
    // Rise and fall over level ground: speed 10 at 30 degrees, passed in radians, under gravity
    // -10 takes 1 s.
    return 2.0f * vel * std::sin(angle) / -gravity;
}

float KMath::CalculateMaxTrajectoryRange(float muzzleVelocity, float gravity) {
    // Level range at 45 degrees: speed 10 under gravity -10 reaches 10, the distance at which
    // CalculateTrajectory's discriminant falls to zero.
    return muzzleVelocity * muzzleVelocity / -gravity;
}

std::vector<Vector3> KMath::GetBallisticPath(Vector3 startPos, Vector3 forward, float velocity,
                                             float timeResolution, float gravity, float maxTime) {
    // The step later divides the bound and advances the clock, so zero, negative and NaN steps are
    // turned away first.
    if (!(timeResolution > 0.0f)) {
        engine::Debug::LogError("KMath.GetBallisticPath: the time resolution must be above 0");
        return {};
    }
    float bound = Mathf::Min(maxTime, FlightBound(forward, velocity, gravity));
    return SamplePath(startPos, forward * velocity, timeResolution, bound);
}

Vector3 KMath::GetHitPosition(Vector3 startPos, Vector3 forward, float velocity) {
    // The world's own gravity bounds the flight. Without a downward pull (or
    // for a shot aimed below the horizon) the bound means nothing, and the
    // search runs to the sample cap instead.
    float bound = FlightBound(forward, velocity, KPhysicsProbe::Gravity().y);
    // Infinity makes SampleCount return its cap, and the elapsed time never meets the bound; 1024
    // points cover about 358 s of flight.
    if (!(bound > 0.0f)) bound = Mathf::Infinity;
    std::vector<Vector3> path = SamplePath(startPos, forward * velocity, kHitSearchStep, bound);
    for (size_t i = 1; i < path.size(); ++i) {
        Vector3 segment = path[i] - path[i - 1];
        // Each ray is as long as its segment, so the rays join end to end and the earliest hit
        // along the path is returned.
        if (auto hit = KPhysicsProbe::Raycast(path[i - 1], segment, segment.Magnitude())) return *hit;
    }
    return Vector3::Zero();
}

Vector3 KMath::CalculateMovingTargetProjectileAimPosition(Vector3 projStartPos, Vector3 targetVelocity,
                                                          Vector3 targetExactPos, float launchSpeed) {
    return LeadPoint(projStartPos, targetVelocity, targetExactPos, launchSpeed);
}

Vector3 KMath::CalculateMovingTargetProjectileAimPosition(Vector3 projStartPos, Vector3 targetVelocity,
                                                          Vector3 targetExactPos, float launchSpeed,
                                                          float gravity) {
    float pitch = 0.0f;
    // Out of reach still leaves a usable -45 degrees.
    CalculateTrajectory(projStartPos, targetExactPos, launchSpeed, gravity, pitch);
    // Only the horizontal part of the launch speed closes the ground distance, so the lead is
    // worked out with that.
    float horizontalSpeed = std::cos(pitch * Mathf::Deg2Rad) * launchSpeed;
    // LeadPoint divides by this speed; a zero launch speed or a NaN pitch would otherwise spoil
    // the aim point.
    if (horizontalSpeed == 0.0f || std::isnan(horizontalSpeed)) horizontalSpeed = 1.0f;

    Vector3 aim = LeadPoint(projStartPos, targetVelocity, targetExactPos, horizontalSpeed);
    // Solved again because the lead point lies at another distance than the target; this pitch
    // replaces the first.
    CalculateTrajectory(projStartPos, aim, launchSpeed, gravity, pitch);
    Quaternion tilt = Quaternion::Euler(-pitch, 0.0f, 0.0f);
    Vector3 flat = Vector3::Normalize(aim - projStartPos);
    flat.y = 0.0f; // flattened after normalising, on purpose: the length stays below 1
    return projStartPos + (tilt * flat) * kAimPointDistance;
}

} // namespace kestrun
