#include "framework/actors/movement/velocity_plane_movement_handler.h"

#include "engine/core/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/movement/movement_facing.h"

namespace kestrun {

using engine::Vector3;

void TopDownPlaneMovementHandlerVelocityBased::Initialize(engine::Rigidbody* rigidbody) { motion_.Bind(rigidbody); }

void TopDownPlaneMovementHandlerVelocityBased::UpdateMovement(Vector3 velocity, engine::Rigidbody*,
                                                              float groundFriction, float airFriction,
                                                              bool isGrounded, bool applyGroundSnap,
                                                              bool doNotRotate, Vector3 groundNormal) {
    engine::Rigidbody* body = motion_.body();
    if (body == nullptr) return;
    motion_.currentVelocity = body->velocity();
    motion_.moveVelocity = SanitizedVelocity(velocity);
    const Vector3 n = (motion_.currentVelocity - motion_.moveVelocity).Normalized();
    const float m = body->mass;
    if (isGrounded) {
        body->AddForce(-n * m * groundFriction);
    } else {
        Vector3 friction = -n * m * airFriction;
        friction.y = 0.0f;
        const float gravityShare = engine::Mathf::Clamp(airFriction, 0.0f, MAX_AIR_FRICTION) / MAX_AIR_FRICTION;
        body->AddForce(friction - m * engine::Physics::gravity() * gravityShare);
    }
    if (applyGroundSnap) body->AddForce(-groundNormal * snapGroundForce_);
    if (!doNotRotate) ApplyFacing();
}

void TopDownPlaneMovementHandlerVelocityBased::ApplyFacing() {
    engine::Rigidbody* body = motion_.body();
    if (body == nullptr) return;
    const Vector3 direction = Vector3(motion_.moveVelocity.x, 0.0f, motion_.moveVelocity.z).Normalized();
    if (direction == Vector3::Zero()) return;
    FaceToward(*body, direction, engine::Time::fixedDeltaTime() * 10.0f, motion_.desiredFacing);
}

} // namespace kestrun
