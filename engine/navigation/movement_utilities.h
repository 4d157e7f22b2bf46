#pragma once
// The two steering operations the path-following calculators call, in
// movement-plane coordinates (see README.md, "Steering operations"):
//
//   velocity += dt * CalculateAccelerationToReachPoint(toPoint, target, velocity, a, turn, maxSpeed, forward);
//   velocity  = ClampVelocity(velocity, maxSpeed, limitFactor, slowWhenNotFacing, preventBackwards, forward);

#include "engine/math/vector2.h"

namespace engine {

class MovementUtilities {
public:
    // Seconds in which the acceleration closes a velocity difference once it
    // is below what one second of full acceleration would do.
    static constexpr float kResponseTime = 0.1f;

    // The acceleration (length at most forwardsAcceleration) that turns the
    // current velocity into the target velocity, the target speed capped so
    // that the agent can still stop at the point (sqrt(2 a |toPoint|)), and
    // its part across forwardsVector capped to what turning at rotationSpeed
    // (degrees per second) allows. Zero for a non-positive acceleration.
    static Vector2 CalculateAccelerationToReachPoint(Vector2 deltaPosition, Vector2 targetVelocity,
                                                     Vector2 currentVelocity, float forwardsAcceleration,
                                                     float rotationSpeed, float maxSpeed, Vector2 forwardsVector);

    // The velocity capped at maxSpeed x speedLimitFactor; slower still when
    // asked and it points away from forwardsVector (the cap times the cosine
    // between them, at least a tenth); with preventMovingBackwards, a
    // velocity pointing behind forwardsVector is turned to its nearer side
    // and shortened, so the agent turns instead of backing up.
    static Vector2 ClampVelocity(Vector2 velocity, float maxSpeed, float speedLimitFactor,
                                 bool slowWhenNotFacingTarget, bool preventMovingBackwards, Vector2 forwardsVector);
};

} // namespace engine
