/*
 * Reduces three ways of naming a target to one direction, then turns the object's transform toward
 * it, either fully or by a spherical interpolation step. It keeps no state between calls, so a
 * gradual turn comes from calling it repeatedly.
 */
#include "studio/scene/character_rotater.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"

namespace velmor {

using engine::Quaternion;

void CharacterRotater::SetRotation(engine::SceneObject& object, Type turnType, engine::Vector3 vector,
                                   bool smoothLookAt, float turnSpeed, bool freezeY) {
    engine::Transform* transform = object.transform();
    if (turnType == Type::UseRigidbody) {
        auto* body = object.GetComponent<engine::Rigidbody>();
        if (body == nullptr) {
            engine::Debug::LogError("CharacterRotater: no rigid body on " + object.name(), &object);
            return;
        }
        // The velocity replaces the caller's vector, and the switch to SetDirection keeps the
        // object's position from being subtracted from it below.
        vector = body->velocity();
        turnType = Type::SetDirection;
    }
    // A point becomes the direction toward it; a direction stays as it is.
    engine::Vector3 direction = turnType == Type::LookAtVector ? vector - transform->position() : vector;
    Quaternion look = Quaternion::LookRotation(direction);
    if (smoothLookAt) {
        // The fraction applies to the angle still left: at 0.5, a 90 degree turn has 45 degrees
        // left after one call and 22.5 after two.
        transform->SetRotation(Quaternion::Slerp(transform->rotation(), look, turnSpeed));
    } else {
        // LookAt takes a world point, so the direction is added back onto the position.
        transform->LookAt(transform->position() + direction);
    }
    if (freezeY) {
        engine::Vector3 euler = transform->eulerAngles();
        transform->SetEulerAngles({0.0f, euler.y, euler.z});
    }
}

} // namespace velmor
