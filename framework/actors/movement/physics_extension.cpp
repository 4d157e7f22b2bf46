/*
 * Applies forces, relative moves and 2D velocity adjustments to whatever body the caller passes,
 * keeping no state. Force is routed by the component's runtime type, while the 2D helpers rewrite
 * the body's velocity in place.
 */
#include "framework/actors/movement/physics_extension.h"

#include <cmath>

#include "engine/core/objects/component.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"

namespace kestrun {

using engine::Vector2;

namespace {

constexpr float kAxisNudgeDegrees = 10.0f;

// Counter-clockwise, from +x toward +y.
Vector2 TurnAboutZ(Vector2 v, float degrees) {
    const float r = degrees * 0.017453292f;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

} // namespace

void KPhysicsExtension::AddForce(engine::Component* component, engine::Vector3 force, engine::ForceMode forceMode) {
    if (component == nullptr) return;
    if (auto* body = dynamic_cast<engine::Rigidbody*>(component)) {
        body->AddForce(force, forceMode);
    } else if (auto* addable = dynamic_cast<IForceAddable*>(component)) {
        addable->AddForce(force, forceMode);
    }
}

void KPhysicsExtension::MoveByVector(engine::Rigidbody& rb, engine::Vector3 vector) {
    rb.MovePosition(rb.position() + vector);
}

void KPhysicsExtension::ClampVelocity2D(engine::Rigidbody2D& rigidbody, float maxSpeed, float minSpeed) {
    if (rigidbody.velocity.Magnitude() < minSpeed) rigidbody.velocity = rigidbody.velocity.Normalized() * minSpeed;
    // Tests the velocity the line above may have raised: speed 1 with minimum 5 and maximum 3 goes
    // to 5, then 3.
    if (rigidbody.velocity.Magnitude() > maxSpeed) rigidbody.velocity = rigidbody.velocity.Normalized() * maxSpeed;
}

void KPhysicsExtension::ChangeDirectionIfWorldAxis(engine::Rigidbody2D& rigidbody) {
    // A velocity of (0, 5) turns to about (-0.87, 4.92). The y test below then sees the turned
    // value.
    if (std::abs(rigidbody.velocity.x) < 0.1f) rigidbody.velocity = TurnAboutZ(rigidbody.velocity, kAxisNudgeDegrees);
    if (std::abs(rigidbody.velocity.y) < 0.1f) rigidbody.velocity = TurnAboutZ(rigidbody.velocity, kAxisNudgeDegrees);
}

} // namespace kestrun
