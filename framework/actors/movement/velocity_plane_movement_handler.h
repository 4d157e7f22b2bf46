#pragma once
// The plane handler's constant-push variant: a friction force of fixed size
// toward the desired velocity; in the air it also cancels a share of
// gravity (all of it from an air friction of 100 up).

#include "framework/actors/movement/movement_facing.h"
#include "engine/math/vector3.h"

namespace engine {
class Rigidbody;
}

namespace kestrun {

class TopDownPlaneMovementHandlerVelocityBased {
public:
    static constexpr float MAX_AIR_FRICTION = 100.0f;

    void Initialize(engine::Rigidbody* rigidbody);
    // The body bound at initialisation is moved; the rigidbody argument is not used.
    void UpdateMovement(engine::Vector3 velocity, engine::Rigidbody* rigidbody, float groundFriction,
                        float airFriction, bool isGrounded, bool applyGroundSnap, bool doNotRotate,
                        engine::Vector3 groundNormal);
    void ApplyFacing();

    engine::Vector3 moveVelocity() const { return motion_.moveVelocity; }
    engine::Vector3 currentVelocity() const { return motion_.currentVelocity; }
    float snapGroundForce() const { return snapGroundForce_; }
    void SetSnapGroundForce(float force) { snapGroundForce_ = force; }

private:
    HandlerMotion motion_;
    float snapGroundForce_ = 10.0f;
};

} // namespace kestrun
