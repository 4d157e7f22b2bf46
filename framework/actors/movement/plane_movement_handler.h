#pragma once
// Drives a body toward a desired planar velocity by force, with ground or
// air control: gravity along the ground normal when grounded, three times
// gravity in the air, and a turn toward the direction of travel.

#include "framework/actors/movement/movement_facing.h"
#include "engine/math/vector3.h"
#include "framework/actors/movement/ground_detection_arg.h"

namespace engine {
class Rigidbody;
}

namespace kestrun {

class TopDownPlaneMovementHandler {
public:
    void InitializeIfNot(engine::Rigidbody* rigidbody);
    void ResetDesiredVelocity(engine::Vector3 desiredVelocity) { motion_.moveVelocity = desiredVelocity; }

    // The body bound at initialisation is moved; the rigidbody argument is not used.
    void UpdateMovement(engine::Vector3 velocity, engine::Rigidbody* rigidbody, float groundControl, float airControl,
                        bool isGrounded, bool applyGroundSnap, bool doNotRotate, float grounderForce,
                        engine::Vector3 groundNormal, bool isInUpdate, float facingSpeed,
                        bool ignoreBackwardsFacing);
    // Keeps pace with a moving ground.
    void UpdateMovementWithGround(engine::Vector3 velocity, engine::Rigidbody* rigidbody, float groundControl,
                                  float airControl, bool isGrounded, bool applyGroundSnap, bool doNotRotate,
                                  float grounderForce, engine::Vector3 groundNormal, const GroundDetectionArg& arg,
                                  bool isInUpdate, float facingSpeed, bool ignoreBackwardsFacing);
    void ApplyFacing(float facingSpeed, bool ignoreBackwardsFacing);

    engine::Vector3 moveVelocity() const { return motion_.moveVelocity; }
    engine::Vector3 currentVelocity() const { return motion_.currentVelocity; }
    engine::Quaternion desiredFacing() const { return motion_.desiredFacing; }
    float forceFactor() const { return forceFactor_; }
    void SetForceFactor(float factor) { forceFactor_ = factor; }

private:
    void Step(engine::Vector3 moveVelocity, float groundControl, float airControl, bool isGrounded,
              bool applyGroundSnap, bool doNotRotate, float grounderForce, engine::Vector3 groundNormal,
              bool isInUpdate, float facingSpeed, bool ignoreBackwardsFacing);

    HandlerMotion motion_;
    float forceFactor_ = 1.0f;
};

} // namespace kestrun
