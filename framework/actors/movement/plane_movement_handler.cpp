/*
 * Pushes a bound rigidbody toward a wanted velocity with horizontal forces, then turns it to face
 * that way. Both update methods end in Step; the ground variant first adds the ground's velocity,
 * so the body is carried along with what it stands on. Step stores the wanted velocity in motion_,
 * where ApplyFacing picks it up. InitializeIfNot has to bind a body beforehand, as Step returns at
 * once without one.
 */
#include "framework/actors/movement/plane_movement_handler.h"

#include "engine/core/loop/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/movement/movement_facing.h"

namespace kestrun {

using engine::Vector3;

void TopDownPlaneMovementHandler::InitializeIfNot(engine::Rigidbody* rigidbody) { motion_.Bind(rigidbody); }

void TopDownPlaneMovementHandler::UpdateMovement(Vector3 velocity, engine::Rigidbody*, float groundControl,
                                                 float airControl, bool isGrounded, bool applyGroundSnap,
                                                 bool doNotRotate, float grounderForce, Vector3 groundNormal,
                                                 bool isInUpdate, float facingSpeed, bool ignoreBackwardsFacing) {
    Step(SanitizedVelocity(velocity), groundControl, airControl, isGrounded, applyGroundSnap, doNotRotate,
         grounderForce, groundNormal, isInUpdate, facingSpeed, ignoreBackwardsFacing);
}

void TopDownPlaneMovementHandler::UpdateMovementWithGround(Vector3 velocity, engine::Rigidbody*, float groundControl,
                                                           float airControl, bool isGrounded, bool applyGroundSnap,
                                                           bool doNotRotate, float grounderForce,
                                                           Vector3 groundNormal, const GroundDetectionArg& arg,
                                                           bool isInUpdate, float facingSpeed,
                                                           bool ignoreBackwardsFacing) {
    Step(SanitizedVelocity(velocity) + arg.GroundVelocity, groundControl, airControl, isGrounded, applyGroundSnap,
         doNotRotate, grounderForce, groundNormal, isInUpdate, facingSpeed, ignoreBackwardsFacing);
}

void TopDownPlaneMovementHandler::Step(Vector3 moveVelocity, float groundControl, float airControl, bool isGrounded,
                                       bool applyGroundSnap, bool doNotRotate, float grounderForce,
                                       Vector3 groundNormal, bool isInUpdate, float facingSpeed,
                                       bool ignoreBackwardsFacing) {
    engine::Rigidbody* body = motion_.body();
    if (body == nullptr) return;
    motion_.currentVelocity = body->velocity();
    motion_.moveVelocity = moveVelocity;
    const float m = body->mass;
    // Called per frame instead of per physics step: scale to the step.
    const float k = isInUpdate ? engine::Time::deltaTime() / engine::Time::fixedDeltaTime() : 1.0f;
    // The push follows the velocity error, so it fades as the body reaches the wanted velocity.
    const Vector3 delta = motion_.moveVelocity - motion_.currentVelocity;
    const Vector3 gravity = engine::Physics::gravity();
    if (isGrounded) {
        // Zero y leaves rising and falling to the other forces; the mass factor makes the control
        // acceleration independent of mass.
        const Vector3 control{delta.x * m * groundControl, 0.0f, delta.z * m * groundControl};
        // With gravity.y negative, the first term presses into the surface: mass 2, normal up and
        // -10 give (0, -20, 0).
        body->AddForce(groundNormal * m * gravity.y + k * control * forceFactor_);
        if (applyGroundSnap) body->AddForce(-groundNormal * grounderForce);
    } else {
        const Vector3 control{delta.x * m * airControl, 0.0f, delta.z * m * airControl};
        // The pull added in the air is three times the gravity setting: mass 2 at -10 gives -60 on
        // y.
        body->AddForce(3.0f * m * gravity + k * control * forceFactor_);
    }
    if (!doNotRotate) ApplyFacing(facingSpeed, ignoreBackwardsFacing);
}

void TopDownPlaneMovementHandler::ApplyFacing(float facingSpeed, bool) {
    engine::Rigidbody* body = motion_.body();
    if (body == nullptr) return;
    const Vector3 flat{motion_.moveVelocity.x, 0.0f, motion_.moveVelocity.z};
    const Vector3 direction = flat.Normalized();
    // Without horizontal motion there is no direction to look along, so the body keeps its
    // rotation.
    if (direction == Vector3::Zero()) return;
    // A step of 0.02 and facingSpeed 10 give 0.2, a fifth of the turn per call. After
    // UpdateMovementWithGround the direction includes the ground's velocity.
    FaceToward(*body, direction, engine::Time::fixedDeltaTime() * facingSpeed, motion_.desiredFacing);
}

} // namespace kestrun
