#pragma once
// Steering a body on the XZ plane from a direction, a magnitude and a desired
// output direction. The caller owns the running values and passes them by
// reference each call; nothing is kept here.

#include "engine/math/vector3.h"

namespace engine {
class Rigidbody;
class Transform;
} // namespace engine

namespace kestrun {

class DirectionalInput;

class DDSimpleMovement {
public:
    DDSimpleMovement() = delete;

    // Accelerates while the desired direction is ahead or beside, brakes when behind.
    static void PhysicalMovementXZ(engine::Vector3 directionVector, float magnitude, float normalizedMagnitude,
                                   engine::Vector3 outputVector, const engine::Transform& transform,
                                   engine::Rigidbody& rigidbody, float turnAccelaration, float maxTurnSpeed,
                                   float maxForwardSpeed, float forwardAccelaration, float speedFactor,
                                   engine::Vector3& lastDesiredDirection, engine::Vector3& currentVelocityDirection,
                                   float& currentForwardSpeed, float& currentTurnSpeed);
    static void SimpleRigidbodyRotatingMovementXZ(const DirectionalInput& directionalInput,
                                                  const engine::Transform& transform, engine::Rigidbody& rigidbody,
                                                  float turnAccelaration, float maxTurnSpeed, float maxForwardSpeed,
                                                  float forwardAccelaration, float speedFactor,
                                                  engine::Vector3& lastDesiredDirection,
                                                  engine::Vector3& currentVelocityDirection,
                                                  float& currentForwardSpeed, float& currentTurnSpeed);
    // The body ends the step with exactly the new velocity and turn rate.
    static void SimpleRigidbodyExactMovementXZ(const DirectionalInput& directionalInput,
                                               const engine::Transform& transform, engine::Rigidbody& rigidbody,
                                               float maxTurnSpeed, float maxForwardSpeed, float speedFactor,
                                               engine::Vector3& pastVelocity, engine::Vector3& currentVelocity,
                                               engine::Vector3& pastAngularVelocity,
                                               engine::Vector3& currentAngularVelocity, float& currentForwardSpeed,
                                               float& currentTurnSpeed);
};

} // namespace kestrun
