#pragma once
// The turn the movement handlers share: look along a direction with the
// world up, then move the body part of the way there.

#include "engine/core/objects/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"

namespace engine {
class Rigidbody;
}

namespace kestrun {

// What every movement handler keeps: the body it was bound to once and the
// velocities and facing of its last step.
struct HandlerMotion {
    bool isInitialized = false;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Quaternion desiredFacing = engine::Quaternion::Identity();
    engine::Vector3 moveVelocity{};
    engine::Vector3 currentVelocity{};

    // Binds once; later calls change nothing.
    void Bind(engine::Rigidbody* body);
    // The bound body, or null when unbound or gone.
    engine::Rigidbody* body() const { return isInitialized ? rigidbody.get() : nullptr; }
};

// Sets desiredFacing and moves the body's rotation toward it by factor (clamped to 0..1).
void FaceToward(engine::Rigidbody& body, engine::Vector3 direction, float factor, engine::Quaternion& desiredFacing);

// v with a non-number x becomes zero for the step.
engine::Vector3 SanitizedVelocity(engine::Vector3 velocity);

} // namespace kestrun
