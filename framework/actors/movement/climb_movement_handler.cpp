/*
 * Steers a climbing body by pushing against the difference between its velocity and a target
 * velocity, then turns it toward the wall. Initialize must bind a body first; until then both
 * other methods return without effect.
 */
#include "framework/actors/movement/climb_movement_handler.h"

#include "engine/core/loop/time.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/movement/movement_facing.h"

namespace kestrun {

using engine::Vector3;

void TopDownClimbMovementHandler::Initialize(engine::Rigidbody* rigidbody) { motion_.Bind(rigidbody); }

void TopDownClimbMovementHandler::UpdateMovement(Vector3 velocity, bool convertVelocity, engine::Rigidbody*,
                                                 float climbFriction, float airFriction, bool isSnapped,
                                                 Vector3 climbNormal, bool calculateUpwardsFromNormal,
                                                 Vector3 upwardsDir) {
    engine::Rigidbody* body = motion_.body();
    if (body == nullptr) return;
    velocity = SanitizedVelocity(velocity);
    // The double cross product gives the upward direction lying in the surface: a normal of (0, 0,
    // -1) gives (1, 0, 0), then (0, 1, 0).
    const Vector3 upwards = calculateUpwardsFromNormal
                                ? Vector3::Cross(Vector3::Cross(climbNormal, Vector3::Up()), climbNormal)
                                : upwardsDir;
    // Turns the whole velocity onto upwards and keeps its length, so (2, 0, 0) becomes (0, 2, 0)
    // on a vertical wall.
    if (convertVelocity) velocity = engine::Quaternion::FromToRotation(velocity.Normalized(), upwards) * velocity;
    motion_.currentVelocity = body->velocity();
    motion_.moveVelocity = velocity * 0.5f;
    // Normalized, so the force depends on the direction of the error and not on its size.
    const Vector3 n = (motion_.currentVelocity - motion_.moveVelocity).Normalized();
    const float m = body->mass;
    if (isSnapped) {
        body->AddForce(-n * m * climbFriction);
    } else {
        Vector3 friction = -n * m * airFriction;
        // Off the surface the vertical part is dropped, leaving rise and fall to other forces.
        friction.y = 0.0f;
        body->AddForce(friction);
    }
    ApplyFacing(climbNormal);
}

void TopDownClimbMovementHandler::ApplyFacing(Vector3 climbNormal) {
    engine::Rigidbody* body = motion_.body();
    if (body == nullptr || climbNormal == Vector3::Zero()) return;
    FaceToward(*body, -climbNormal, engine::Time::fixedDeltaTime() * 10.0f, motion_.desiredFacing);
}

} // namespace kestrun
