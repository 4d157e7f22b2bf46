#pragma once
// Moves a body on a climbing surface at half the given velocity, by a
// friction force of fixed size, and faces it into the surface.

#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Rigidbody;
}

namespace kestrun {

class TopDownClimbMovementHandler {
public:
    void Initialize(engine::Rigidbody* rigidbody);
    // The body bound at initialisation is moved; the rigidbody argument is not used.
    void UpdateMovement(engine::Vector3 velocity, bool convertVelocity, engine::Rigidbody* rigidbody,
                        float climbFriction, float airFriction, bool isSnapped, engine::Vector3 climbNormal,
                        bool calculateUpwardsFromNormal, engine::Vector3 upwardsDir);
    void ApplyFacing(engine::Vector3 climbNormal);

    engine::Vector3 moveVelocity() const { return moveVelocity_; }
    engine::Vector3 currentVelocity() const { return currentVelocity_; }

private:
    bool isInitialized_ = false;
    engine::Ref<engine::Rigidbody> rigidbody_;
    engine::Quaternion desiredFacing_ = engine::Quaternion::Identity();
    engine::Vector3 moveVelocity_{};
    engine::Vector3 currentVelocity_{};
};

} // namespace kestrun
