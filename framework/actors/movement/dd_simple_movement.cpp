/*
 * Turns directional input into forces and torques on a rigidbody in the XZ plane, in two styles.
 * The rotating style builds up forward and turn speed from call to call, so the caller must keep
 * the referenced values between calls. The exact style works out its speeds afresh each time and
 * replaces the body's velocity outright.
 */
#include "framework/actors/movement/dd_simple_movement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "framework/foundation/input/directional_input.h"

namespace kestrun {

using engine::Mathf;
using engine::Vector3;

namespace {

// The input's y becomes world z, so pushing up on the input means +z, whatever way the body faces.
Vector3 OnXZ(engine::Vector2 v) { return {v.x, 0.0f, v.y}; }

float AngleDegrees(engine::Quaternion a, engine::Quaternion b) {
    if (a == b) return 0.0f;
    // The absolute value is needed because q and -q are the same rotation, and the minimum keeps
    // rounding from pushing acos out of its domain. A quarter turn has a dot of 0.7071, giving 2 *
    // 0.7854 * 57.29578, about 90 degrees.
    return 2.0f * std::acos(std::min(std::abs(engine::Quaternion::Dot(a, b)), 1.0f)) * 57.29578f;
}

} // namespace

void DDSimpleMovement::PhysicalMovementXZ(Vector3 directionVector, float magnitude, float normalizedMagnitude,
                                          Vector3 outputVector, const engine::Transform& transform,
                                          engine::Rigidbody& rigidbody, float turnAccelaration, float maxTurnSpeed,
                                          float maxForwardSpeed, float forwardAccelaration, float speedFactor,
                                          Vector3& lastDesiredDirection, Vector3& currentVelocityDirection,
                                          float& currentForwardSpeed, float& currentTurnSpeed) {
    const float dt = engine::Time::deltaTime();
    // Never below 0.5, so a weak input still leaves room under the speed cap.
    const float a = Mathf::Clamp(magnitude, 0.5f, 1.0f);
    const float turnRate = Mathf::Lerp(0.0f, turnAccelaration, std::abs(magnitude));
    // side and ahead split the input along the body's own axes. outputVector is not normalized
    // here, so both also shrink with a weaker input.
    const float side = Vector3::Dot(outputVector, transform.right());
    const float ahead = Vector3::Dot(outputVector, transform.forward());
    const float maxSpeed = maxForwardSpeed * 100.0f;
    const bool forwardish = ahead > -0.5f;
    const float b = forwardish ? 1.2f : 0.9f;
    // With maxForwardSpeed 5, maxSpeed is 500. Input straight ahead (ahead = 1) gives a factor of
    // 1 * 0.5 * 0.5 + 1.2 = 1.45: at a = 1 the 725 is clamped to 500, at a = 0.5 the cap is 362.5.
    const float cap = Mathf::Clamp(
        maxSpeed * a * (std::abs(ahead) * 0.5f * Mathf::Clamp(ahead + 1.5f, 0.0f, 0.5f) + b), 0.0f, maxSpeed);
    // Full ahead gives 3 times forwardAccelaration and full back gives -1 times it. Purely
    // sideways input gives 0, so it adds no forward speed.
    const float accel = (ahead + 2.0f) * std::abs(ahead) * (forwardish ? forwardAccelaration : -forwardAccelaration);

    currentForwardSpeed += std::abs(normalizedMagnitude) * accel * dt;
    // The cap is scaled by the frame time as well: 500 at a dt of 0.02 limits the speed to 10
    // either way, before speedFactor.
    currentForwardSpeed = Mathf::Clamp(currentForwardSpeed, -cap * dt, cap * dt) * speedFactor;
    currentTurnSpeed += dt * turnRate * engine::Mathf::Sign(side) * 100.0f;
    // The limit follows the sideways share of the input. Once the body is aligned, side is 0 and
    // the stored turn speed drops to 0 at once.
    const float turnLimit = Mathf::Lerp(0.0f, maxTurnSpeed, std::abs(side));
    currentTurnSpeed = Mathf::Clamp(currentTurnSpeed, -turnLimit, turnLimit) * speedFactor;
    lastDesiredDirection = outputVector;
    // Clamped to 1 so that a long frame lands on directionVector and does not overshoot it.
    const float t = Mathf::Clamp(std::abs(accel + 1.0f) * dt, 0.0f, 1.0f);
    currentVelocityDirection = currentVelocityDirection + (directionVector - currentVelocityDirection) * t;

    rigidbody.AddForce(directionVector * currentForwardSpeed, engine::ForceMode::Acceleration);
    // This second push is the gap between wanted and actual velocity, so it fades as the body gets
    // up to speed. The torques below follow the same pattern.
    rigidbody.AddForce(directionVector * currentForwardSpeed - rigidbody.velocity());
    rigidbody.AddTorque(Vector3::Up() * currentTurnSpeed, engine::ForceMode::Acceleration);
    rigidbody.AddTorque(Vector3::Up() * currentTurnSpeed - rigidbody.angularVelocity());
}

void DDSimpleMovement::SimpleRigidbodyRotatingMovementXZ(const DirectionalInput& directionalInput,
                                                         const engine::Transform& transform,
                                                         engine::Rigidbody& rigidbody, float turnAccelaration,
                                                         float maxTurnSpeed, float maxForwardSpeed,
                                                         float forwardAccelaration, float speedFactor,
                                                         Vector3& lastDesiredDirection,
                                                         Vector3& currentVelocityDirection,
                                                         float& currentForwardSpeed, float& currentTurnSpeed) {
    // The normalized vector sets the direction of the push, while the raw one feeds the side and
    // ahead shares.
    PhysicalMovementXZ(OnXZ(directionalInput.NormalizedOutputVector()), directionalInput.OutputMagnitude(),
                       directionalInput.NormalizedOutputMagnitude(), OnXZ(directionalInput.OutputVector()),
                       transform, rigidbody, turnAccelaration, maxTurnSpeed, maxForwardSpeed, forwardAccelaration,
                       speedFactor, lastDesiredDirection, currentVelocityDirection, currentForwardSpeed,
                       currentTurnSpeed);
}

void DDSimpleMovement::SimpleRigidbodyExactMovementXZ(const DirectionalInput& directionalInput,
                                                      const engine::Transform& transform,
                                                      engine::Rigidbody& rigidbody, float maxTurnSpeed,
                                                      float maxForwardSpeed, float speedFactor,
                                                      Vector3& pastVelocity, Vector3& currentVelocity,
                                                      Vector3& pastAngularVelocity, Vector3& currentAngularVelocity,
                                                      float& currentForwardSpeed, float& currentTurnSpeed) {
    const float dt = engine::Time::deltaTime();
    const Vector3 w = OnXZ(directionalInput.NormalizedOutputVector());
    // Assigned, not accumulated: a dt of 0.02, a maximum of 5 and full input give 10 at a factor
    // of 1.
    currentForwardSpeed =
        dt * maxForwardSpeed * 100.0f * std::abs(directionalInput.NormalizedOutputMagnitude()) * speedFactor;
    // The size of c is the sine of the angle between facing and input, so 30 degrees off allows
    // half of maxTurnSpeed. Facing +z with input +x gives c = -1 and therefore a positive turn.
    const float c = Vector3::Cross(-transform.forward(), w).y;
    const float turnLimit = Mathf::Lerp(0.0f, maxTurnSpeed, std::abs(c));
    currentTurnSpeed = Mathf::Clamp(engine::Mathf::Sign(-c) * maxTurnSpeed, -turnLimit, turnLimit) * speedFactor;
    // Without input there is no direction to look along, so the body's own rotation is the target
    // and the remaining angle is 0.
    const engine::Quaternion target = w == Vector3::Zero()
                                          ? rigidbody.rotation()
                                          : engine::Quaternion::LookRotation(w, Vector3::Up());
    // The turn stops at the target; a negative turn speed is not limited.
    currentTurnSpeed = std::min(currentTurnSpeed, AngleDegrees(rigidbody.rotation(), target));
    currentVelocity = w * currentForwardSpeed;
    currentAngularVelocity = Vector3::Up() * currentTurnSpeed;

    // Both old values are read before any force is applied, because they are what gets cancelled
    // below.
    const Vector3 oldVelocity = rigidbody.velocity();
    const Vector3 oldAngularVelocity = rigidbody.angularVelocity();
    rigidbody.AddForce(currentVelocity, engine::ForceMode::VelocityChange);
    // The two changes add up to a replacement: a body at 4 that should move at 10 gets +10 and -4.
    // Vertical speed is cancelled too, since w has no y part.
    rigidbody.AddForce(-oldVelocity, engine::ForceMode::VelocityChange);
    rigidbody.AddTorque(currentAngularVelocity, engine::ForceMode::VelocityChange);
    rigidbody.AddTorque(-oldAngularVelocity, engine::ForceMode::VelocityChange);
    // Kept for the caller; nothing in this method reads the past values.
    pastVelocity = currentVelocity;
    pastAngularVelocity = currentAngularVelocity;
}

} // namespace kestrun
