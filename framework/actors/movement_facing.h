#pragma once
// The turn the movement handlers share: look along a direction with the
// world up, then move the body part of the way there.

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Rigidbody;
}

namespace kestrun {

// Sets desiredFacing and moves the body's rotation toward it by factor (clamped to 0..1).
void FaceToward(engine::Rigidbody& body, engine::Vector3 direction, float factor, engine::Quaternion& desiredFacing);

// v with a non-number x becomes zero for the step.
engine::Vector3 SanitizedVelocity(engine::Vector3 velocity);

} // namespace kestrun
