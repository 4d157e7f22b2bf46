#pragma once
// Scalar, range, random and ballistic arithmetic shared by the whole
// framework. Single precision throughout; angles in degrees unless a name
// says radians. Random helpers draw from engine::Random in a fixed order and
// count, so seeded runs repeat.

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace kestrun {

struct KMath final {
    KMath() = delete;

    // Sampled paths never hold more points than this, however long the flight.
    static constexpr int kMaxBallisticSamples = 1024;

    // Not clamped. 1 for an empty range (both bounds equal), so callers that
    // divide by nothing still read "complete".
    static float GetPercentage(float min, float max, float value);
    // Clamped to the target range; targetMin for an empty source range.
    static float MapTo(float startMin, float startMax, float targetMin, float targetMax, float value);
    static float ClampMin(float target, float minimum) { return target < minimum ? minimum : target; }
    static int ClampMin(int target, int minimum) { return target < minimum ? minimum : target; }
    static float ClampMax(float target, float maximum) { return target > maximum ? maximum : target; }
    static int ClampMax(int target, int maximum) { return target > maximum ? maximum : target; }
    // 1 + 2 + ... + amount in wrapping 32-bit arithmetic.
    static int Sigma(int amount);
    // Equality counts as passed.
    static bool IsCachedTimePassedThreshold(float cachedStartTime, float currentTime, float waitTime) {
        return currentTime - cachedStartTime >= waitTime;
    }

    // One integer draw.
    static bool RandomBool();
    // Three float draws, x then y then z; a live transform takes the point
    // from its local space to world space.
    static engine::Vector3 RandomVector3(const engine::Bounds& bounds,
                                         engine::Ref<engine::Transform> referencedTransform = nullptr);
    static engine::Vector3 RandomVector3(engine::Vector2 xRange, engine::Vector2 yRange, engine::Vector2 zRange,
                                         engine::Ref<engine::Transform> referencedTransform = nullptr);

    // Both roots of a*x^2 + b*x + c, +sqrt(D) first; a negative discriminant
    // gives the real part twice.
    static engine::Vector2 Quadratic(float a, float b, float c);
    static float QuadriaticPlus(float a, float b, float c);
    static float QuadriaticNeg(float a, float b, float c);

    // The pure rotation turning +Z onto worldDirection, up kept near +Y.
    static engine::Matrix4x4 CreateDirectionTransformer(engine::Vector3 worldDirection);
    static engine::Quaternion QuaternionDifference(engine::Quaternion from, engine::Quaternion to) {
        return from * engine::Quaternion::Inverse(to);
    }
    // A zero turn about normal: the identity for every normal.
    static engine::Quaternion PlaneRotation(engine::Vector3 normal) {
        return engine::Quaternion::AngleAxis(0.0f, normal);
    }

    // Launch pitch in degrees (negative is up for a negative gravity); false
    // and -45 when the target is out of reach.
    static bool CalculateTrajectory(engine::Vector3 start, engine::Vector3 end, float muzzleVelocity,
                                    float gravity, float& angle);
    // angle in radians; height is accepted for callers but unused.
    static float GetTimeOfFlight(float vel, float angle, float height, float gravity);
    static float CalculateMaxTrajectoryRange(float muzzleVelocity, float gravity);
    // Points every timeResolution seconds, bent by the physics gravity. The
    // gravity argument only bounds the flight time. A bound that is not
    // positive (straight up, a gravity of the wrong sign) gives no points;
    // an unbounded one is cut at kMaxBallisticSamples.
    static std::vector<engine::Vector3> GetBallisticPath(engine::Vector3 startPos, engine::Vector3 forward,
                                                         float velocity, float timeResolution, float gravity,
                                                         float maxTime);
    // First physics hit along the path sampled every 0.35 s, or zero. The
    // flight is bounded by the physics gravity; where that gives no bound (no
    // downward pull, a shot below the horizon) the search stops at the
    // sample cap.
    static engine::Vector3 GetHitPosition(engine::Vector3 startPos, engine::Vector3 forward, float velocity);
    // Lead point for a straight shot. A start at the target needs no lead:
    // the target's own position.
    static engine::Vector3 CalculateMovingTargetProjectileAimPosition(engine::Vector3 projStartPos,
                                                                      engine::Vector3 targetVelocity,
                                                                      engine::Vector3 targetExactPos,
                                                                      float launchSpeed);
    // A point 5 units out along the launch direction of a ballistic shot.
    static engine::Vector3 CalculateMovingTargetProjectileAimPosition(engine::Vector3 projStartPos,
                                                                      engine::Vector3 targetVelocity,
                                                                      engine::Vector3 targetExactPos,
                                                                      float launchSpeed, float gravity);
};

} // namespace kestrun
