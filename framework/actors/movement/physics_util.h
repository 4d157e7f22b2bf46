#pragma once
// Physics math: collision ignoring between an owner and what it carries,
// the steering clamp, velocities that reach a new placement in one step,
// and ballistic launch solutions. Pure functions of their arguments and the
// engine's physics settings; nothing is kept between calls.

#include <array>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
}

namespace kestrun {

using ColliderList = std::vector<engine::Ref<engine::Collider>>;

class KPhysicsUtil {
public:
    KPhysicsUtil() = delete;

    // Each call replaces the previous ignore set, which the caller keeps.
    static void OwnerIgnoreCollision(ColliderList& ownerCurrentlyIgnored, const ColliderList& ownerColliders,
                                     const ColliderList& newIgnoredColliders);
    static void ClearOwnerIgnoreCollision(ColliderList& ownerCurrentlyIgnored, const ColliderList& ownerColliders);

    static engine::Vector2 ClampVelocity(engine::Vector2 velocity, float maxSpeed, float slowdownFactor,
                                         bool slowWhenNotFacingTarget, engine::Vector2 forward);
    static engine::Vector3 CalculateDeltaPlacementVelocity(engine::Vector3 oldPosition, engine::Vector3 newPosition,
                                                           float maxDistance, float speedPower, float maxSpeed);
    static engine::Vector3 CalculateDeltaPlacementAngularVelocity(engine::Quaternion oldRotation,
                                                                  engine::Quaternion newRotation);

    // World vertical axis and the engine's gravity.
    static engine::Vector3 CalculateArcStartForce(engine::Vector3 target, engine::Vector3 origin, float time);
    static void GetProjectileLaunchVelocity(engine::Vector3 initialPositionWorld, engine::Vector3 targetPositionWorld,
                                            float time, engine::Vector3& globalVelocity,
                                            engine::Vector3& localVelocity);

    // Against an arbitrary gravity vector.
    static engine::Vector3 GetHorizontalVector(engine::Vector3 AtoB, engine::Vector3 gravityBase);
    static engine::Vector3 GetVerticalVector(engine::Vector3 AtoB, engine::Vector3 gravityBase);
    // Low arc first; out of reach, both are the 45 degree launch.
    static std::array<engine::Vector3, 2> HitTargetBySpeed(engine::Vector3 startPosition,
                                                           engine::Vector3 targetPosition,
                                                           engine::Vector3 gravityBase, float launchSpeed);
    // Zero when no arc at that angle reaches the target.
    static engine::Vector3 HitTargetByAngle(engine::Vector3 startPosition, engine::Vector3 targetPosition,
                                            engine::Vector3 gravityBase, float limitAngle);
    static engine::Vector3 HitTargetAtTime(engine::Vector3 startPosition, engine::Vector3 targetPosition,
                                           engine::Vector3 gravityBase, float timeToTarget);
};

} // namespace kestrun
