/*
 * Computes steering without keeping any state: one function gives an acceleration toward a target
 * velocity, the other limits the velocity the caller has integrated from it. Both normalise the
 * facing vector themselves, and a zero facing vector switches off the rules that depend on facing.
 */
#include "engine/navigation/movement_utilities.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

namespace {

constexpr float kTiny = 1e-6f;

Vector2 Direction(Vector2 v) {
    const float length = v.Magnitude();
    return length > kTiny ? v / length : Vector2::Zero();
}

} // namespace

Vector2 MovementUtilities::CalculateAccelerationToReachPoint(Vector2 deltaPosition, Vector2 targetVelocity,
                                                             Vector2 currentVelocity, float forwardsAcceleration,
                                                             float rotationSpeed, float maxSpeed,
                                                             Vector2 forwardsVector) {
    // Written as a negation so that NaN also ends here, before the square root.
    if (!(forwardsAcceleration > 0.0f)) return Vector2::Zero();
    // With 2 m/s^2 and 4 m left this is sqrt(16) = 4 m/s; at the point itself it is 0, which
    // brings the agent to rest.
    const float stoppingSpeed = std::sqrt(2.0f * forwardsAcceleration * deltaPosition.Magnitude());
    targetVelocity = Vector2::ClampMagnitude(targetVelocity, stoppingSpeed);
    Vector2 acceleration =
        Vector2::ClampMagnitude((targetVelocity - currentVelocity) / kResponseTime, forwardsAcceleration);
    const Vector2 forward = Direction(forwardsVector);
    if (rotationSpeed > 0.0f && forward != Vector2::Zero()) {
        const Vector2 along = forward * Vector2::Dot(acceleration, forward);
        Vector2 across = acceleration - along;
        // Turning at w rad/s at speed v needs v w of sideways acceleration;
        // a standing agent still gets a tenth of its top speed's worth.
        const float speed = Mathf::Max(currentVelocity.Magnitude(), 0.1f * maxSpeed);
        // At 5 m/s and 90 degrees per second this is 5 x 1.571, about 7.85 m/s^2.
        const float maxAcross = speed * rotationSpeed * Mathf::Deg2Rad;
        across = Vector2::ClampMagnitude(across, maxAcross);
        acceleration = along + across;
    }
    return acceleration;
}

Vector2 MovementUtilities::ClampVelocity(Vector2 velocity, float maxSpeed, float speedLimitFactor,
                                         bool slowWhenNotFacingTarget, bool preventMovingBackwards,
                                         Vector2 forwardsVector) {
    const Vector2 forward = Direction(forwardsVector);
    const float speed = velocity.Magnitude();
    float limit = Mathf::Max(0.0f, maxSpeed * speedLimitFactor);
    if (forward != Vector2::Zero() && speed > kTiny) {
        const float cosine = Vector2::Dot(velocity / speed, forward);
        // Uses the cosine from before the turn below, so a velocity pointing backwards gets a
        // tenth of the limit even once turned.
        if (slowWhenNotFacingTarget) limit *= Mathf::Max(0.1f, cosine);
        if (preventMovingBackwards && cosine < 0.0f) {
            // The side the velocity leans to; straight back turns right.
            const Vector2 right(forward.y, -forward.x);
            const float side = Vector2::Dot(velocity, right) >= 0.0f ? 1.0f : -1.0f;
            // Straight back (cosine -1) keeps a tenth of the speed, 120 degrees off (cosine -0.5)
            // half of it.
            velocity = right * side * (speed * Mathf::Max(0.1f, 1.0f + cosine));
        }
    }
    return Vector2::ClampMagnitude(velocity, limit);
}

} // namespace engine
