/*
 * Binds a handler's body once, eases a body toward a look direction, and zeroes a velocity whose x
 * is NaN.
 */
#include "framework/actors/movement/movement_facing.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"

namespace kestrun {

void HandlerMotion::Bind(engine::Rigidbody* body) {
    if (isInitialized) return;
    isInitialized = true;
    rigidbody = body;
}

void FaceToward(engine::Rigidbody& body, engine::Vector3 direction, float factor, engine::Quaternion& desiredFacing) {
    desiredFacing = engine::Quaternion::LookRotation(direction, engine::Vector3::Up());
    // A factor of 0.25 covers a quarter of the remaining turn, so repeated calls slow down as they
    // near desiredFacing.
    body.SetRotation(engine::Quaternion::Lerp(body.rotation(), desiredFacing, engine::Mathf::Clamp01(factor)));
}

engine::Vector3 SanitizedVelocity(engine::Vector3 velocity) {
    return std::isnan(velocity.x) ? engine::Vector3::Zero() : velocity;
}

} // namespace kestrun
