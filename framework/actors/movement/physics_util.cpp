/*
 * Computes steering clamps, placement velocities and ballistic launches, and switches collision
 * pairs off and on for an owner. The HitTarget solvers first reduce start, target and gravity to
 * an Arc, a flat problem of distance and height, and then rebuild a world vector from its two
 * directions. The other two launch functions work along world y with the engine's gravity. Ignored
 * colliders live in the caller's list, which has to be passed back for their pairs to be restored.
 */
#include "framework/actors/movement/physics_util.h"

#include <cmath>

#include "engine/core/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace kestrun {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kDeg2Rad = 0.017453292f;
// 0.95 of a degree in radians, kept as one constant: the placement turn is
// tuned to undershoot slightly.
constexpr float kPlacementTurnFactor = 0.016580628f;

// Launch geometry against gravity g: horizontal part W and height y.
struct Arc {
    Vector3 horizontalDir;
    float w;
    // Positive when the target lies against gravity from the start, negative when it lies below.
    float y;
    Vector3 gravityDir;
    float g;
};

Arc MakeArc(Vector3 start, Vector3 target, Vector3 gravity) {
    const Vector3 d = target - start;
    const Vector3 W = KPhysicsUtil::GetHorizontalVector(d, gravity);
    const Vector3 V = KPhysicsUtil::GetVerticalVector(d, gravity);
    // V is parallel to gravity, so the dot product gives the side: gravity (0, -10, 0) and V (0,
    // 3, 0) give -30, hence height +3.
    const float height = V.Magnitude() * engine::Mathf::Sign(-Vector3::Dot(V, gravity));
    return {W.Normalized(), W.Magnitude(), height, gravity.Normalized(), gravity.Magnitude()};
}

Vector3 LaunchAt(const Arc& arc, float speed, float theta) {
    return speed * (std::cos(theta) * arc.horizontalDir - std::sin(theta) * arc.gravityDir);
}

} // namespace

void KPhysicsUtil::OwnerIgnoreCollision(ColliderList& ownerCurrentlyIgnored, const ColliderList& ownerColliders,
                                        const ColliderList& newIgnoredColliders) {
    // Must run before the list is refilled: the old pairs can be switched back on only while the
    // list still names them.
    ClearOwnerIgnoreCollision(ownerCurrentlyIgnored, ownerColliders);
    for (const auto& ignored : newIgnoredColliders) {
        for (const auto& own : ownerColliders)
            if (own && ignored) engine::Physics::IgnoreCollision(own.get(), ignored.get(), true);
        ownerCurrentlyIgnored.push_back(ignored);
    }
}

void KPhysicsUtil::ClearOwnerIgnoreCollision(ColliderList& ownerCurrentlyIgnored, const ColliderList& ownerColliders) {
    for (const auto& ignored : ownerCurrentlyIgnored) {
        if (!ignored) continue; // destroyed since
        for (const auto& own : ownerColliders)
            if (own) engine::Physics::IgnoreCollision(own.get(), ignored.get(), false);
    }
    ownerCurrentlyIgnored.clear();
}

Vector2 KPhysicsUtil::ClampVelocity(Vector2 velocity, float maxSpeed, float slowdownFactor,
                                    bool slowWhenNotFacingTarget, Vector2 forward) {
    const float limit = maxSpeed * slowdownFactor;
    // A zero forward has no angle to measure, so only the length is limited.
    if (!slowWhenNotFacingTarget || (forward.x == 0.0f && forward.y == 0.0f))
        return Vector2::ClampMagnitude(velocity, limit);
    const float m = velocity.Magnitude();
    const Vector2 dir = velocity.Normalized();
    const float c = Vector2::Dot(forward, dir);
    // With a limit of 10, moving along forward allows 10, sideways 7.07 and straight back 2.
    const float speed = std::min(m, limit * engine::Mathf::Clamp(c + 0.707f, 0.2f, 1.0f));
    // Caps how far the result may point away from forward: 20 degrees at slowdownFactor 1, 155 at
    // 0.5, and no effective cap at 0.
    const float theta = std::min(std::acos(engine::Mathf::Clamp(c, -1.0f, 1.0f)),
                                 ((1.0f - slowdownFactor * slowdownFactor) * 180.0f + 20.0f) * kDeg2Rad);
    // Picks the velocity's side of forward: forward (1, 0) with velocity toward +y gives -1, which
    // turns the result toward +y.
    const float s = engine::Mathf::Sign(forward.y * dir.x - forward.x * dir.y);
    const float cosT = std::cos(theta);
    const float sinT = std::sin(theta);
    return speed * Vector2(forward.x * cosT + forward.y * sinT * s, forward.y * cosT - forward.x * sinT * s);
}

Vector3 KPhysicsUtil::CalculateDeltaPlacementVelocity(Vector3 oldPosition, Vector3 newPosition, float maxDistance,
                                                      float speedPower, float maxSpeed) {
    const Vector3 delta = newPosition - oldPosition;
    // Speed falls off inside maxDistance: a gap of 0.5 with maxDistance 2 and speedPower 8 gives
    // 0.25 * 8 = 2.
    const float fraction = engine::Mathf::Clamp(delta.Magnitude() / maxDistance, 0.0f, 1.0f);
    return delta.Normalized() * engine::Mathf::Clamp(fraction * speedPower, 0.0f, maxSpeed);
}

Vector3 KPhysicsUtil::CalculateDeltaPlacementAngularVelocity(Quaternion oldRotation, Quaternion newRotation) {
    // The world-space turn that takes the old rotation to the new one.
    const Quaternion q = newRotation * Quaternion::Inverse(oldRotation);
    float degrees = 0.0f;
    Vector3 axis;
    q.ToAngleAxis(degrees, axis);
    // Takes the shorter way round: 270 degrees becomes -90.
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees == 0.0f) return Vector3::Zero();
    return axis.Normalized() * (degrees * kPlacementTurnFactor / engine::Time::fixedDeltaTime());
}

Vector3 KPhysicsUtil::CalculateArcStartForce(Vector3 target, Vector3 origin, float time) {
    const Vector3 delta = target - origin;
    if (delta.x == 0.0f && delta.y == 0.0f && delta.z == 0.0f) return Vector3::Zero();
    const Vector3 flat{delta.x, 0.0f, delta.z};
    const Vector3 dir = flat.Normalized();
    const float p = flat.Magnitude();
    const float gravityY = std::abs(engine::Physics::gravity().y);
    // The second vertical term makes up for the fall during the flight: rise 2, gravity 10 and
    // time 2 give 1 + 10 = 11, and 11 * 2 - 5 * 4 = 2. time divides, so it must not be zero.
    return {dir.x * p / time, delta.y / time + 0.5f * gravityY * time, dir.z * p / time};
}

void KPhysicsUtil::GetProjectileLaunchVelocity(Vector3 initialPositionWorld, Vector3 targetPositionWorld, float time,
                                               Vector3& globalVelocity, Vector3& localVelocity) {
    const float gravityY = engine::Physics::gravity().y;
    const float vy = (gravityY * -0.5f * time * time - (initialPositionWorld.y - targetPositionWorld.y)) / time;
    const Vector3 from{initialPositionWorld.x, 0.0f, initialPositionWorld.z};
    const Vector3 to{targetPositionWorld.x, 0.0f, targetPositionWorld.z};
    const Quaternion look = Quaternion::LookRotation((to - from).Normalized(), Vector3::Up());
    // In a frame whose z axis faces the target there is no sideways part; look then turns this
    // into the world velocity.
    localVelocity = {0.0f, vy, Vector3::Distance(from, to) / time};
    globalVelocity = look * localVelocity;
}

Vector3 KPhysicsUtil::GetHorizontalVector(Vector3 AtoB, Vector3 gravityBase) {
    // The double cross product points along the part of AtoB perpendicular to gravity, so
    // projecting onto it drops the vertical part.
    return Vector3::Project(AtoB, Vector3::Cross(gravityBase, Vector3::Cross(AtoB, gravityBase)));
}

Vector3 KPhysicsUtil::GetVerticalVector(Vector3 AtoB, Vector3 gravityBase) {
    return Vector3::Project(AtoB, gravityBase);
}

std::array<Vector3, 2> KPhysicsUtil::HitTargetBySpeed(Vector3 startPosition, Vector3 targetPosition,
                                                      Vector3 gravityBase, float launchSpeed) {
    const Arc arc = MakeArc(startPosition, targetPosition, gravityBase);
    const float u = launchSpeed;
    const float u2 = u * u;
    // Negative when the target is out of reach. With g 10, w 10 and y 0, speed 10 gives exactly 0,
    // the single 45 degree arc; faster launches have two.
    const float d = u2 * u2 - arc.g * (arc.g * arc.w * arc.w + 2.0f * arc.y * u2);
    if (d < 0.0f) {
        const Vector3 fallback = u * (0.70710677f * arc.horizontalDir - 0.70710677f * arc.gravityDir);
        return {fallback, fallback};
    }
    const float root = std::sqrt(d);
    const float low = std::atan((u2 - root) / (arc.w * arc.g));
    const float high = std::atan((u2 + root) / (arc.w * arc.g));
    return {LaunchAt(arc, u, low), LaunchAt(arc, u, high)};
}

Vector3 KPhysicsUtil::HitTargetByAngle(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase,
                                       float limitAngle) {
    if (limitAngle == 90.0f || limitAngle == -90.0f) return Vector3::Zero();
    const Arc arc = MakeArc(startPosition, targetPosition, gravityBase);
    const float theta = limitAngle * kDeg2Rad;
    // Gravity only bends the path down, so the launch line must not pass below the target: at 45
    // degrees, w 10 and y 12 give 1.2 > 1 and no arc.
    if (arc.y / arc.w > std::sin(theta) / std::cos(theta)) return Vector3::Zero();
    // For 45 degrees, w 10, y 0 and g 10 this is sqrt(50) / 0.7071 = 10.
    const float speed =
        (1.0f / std::cos(theta)) *
        std::sqrt(arc.w * arc.w * (0.5f * arc.g) / (arc.w * std::tan(theta) - arc.y));
    return LaunchAt(arc, speed, theta);
}

Vector3 KPhysicsUtil::HitTargetAtTime(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase,
                                      float timeToTarget) {
    const Arc arc = MakeArc(startPosition, targetPosition, gravityBase);
    const float t = timeToTarget;
    // Horizontal speed stays constant in flight; subtracting gravityDir points the vertical part
    // up.
    return arc.horizontalDir * (arc.w / t) - arc.gravityDir * ((arc.y + 0.5f * arc.g * t * t) / t);
}

} // namespace kestrun
