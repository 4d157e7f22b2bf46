#pragma once
// Moves a body on a climbing surface at half the given velocity, by a
// friction force of fixed size, and faces it into the surface.

#include "framework/actors/movement/movement_facing.h"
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

    engine::Vector3 moveVelocity() const { return motion_.moveVelocity; }
    engine::Vector3 currentVelocity() const { return motion_.currentVelocity; }

private:
    HandlerMotion motion_;
};

} // namespace kestrun
