/*
 * Applies physics changes either to one body or to every body that Group finds in its hierarchy.
 * Flags, plain velocities, torques and positions go to the whole group, while the angular velocity
 * calls given in degrees per second act on the one body. Those calls pass through ToAngular
 * exactly once, so callers hand over degrees and must not convert beforehand. The "towards" calls
 * first obtain a turning vector from the vector helpers, scale it by the speed and then use the
 * same single-body calls.
 */
#include "studio/extensions/rigidbody_extension.h"

#include <sstream>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "studio/extensions/vector_extensions.h"

namespace velmor {

std::vector<engine::Rigidbody*> RigidbodyExtension::Group(engine::Rigidbody& body) {
    return body.sceneObject()->GetComponentsInChildren<engine::Rigidbody>(true);
}

namespace {

// Bodies named as the given one take the value for this body, the others the value for children.
void SetGroupFlag(engine::Rigidbody& body, bool engine::Rigidbody::*flag, bool valueForChildren, bool valueForThis,
                  bool resetVelocity) {
    for (engine::Rigidbody* member : RigidbodyExtension::Group(body)) {
        // The match is by name, not identity: with bodies "Rope", "Rope" and "Hook" under a root
        // named "Rope", the first two take valueForThis and the last valueForChildren.
        member->*flag = member->sceneObject()->name() == body.sceneObject()->name() ? valueForThis : valueForChildren;
        // Only the linear velocity is cleared; any spin is left as it was.
        if (resetVelocity) member->SetVelocity(engine::Vector3::Zero());
    }
}

engine::Vector3 ToAngular(engine::Vector3 degreesPerSecond) {
    return degreesPerSecond * RigidbodyExtension::kDegreesToAngularVelocity;
}

} // namespace

void RigidbodyExtension::SetRigidbodyGravities(engine::Rigidbody& body, bool valueForChildren, bool valueForThis,
                                               bool resetVelocity) {
    // The pointer to member picks which flag the shared loop writes, so gravity and kinematics
    // follow the same naming rule.
    SetGroupFlag(body, &engine::Rigidbody::useGravity, valueForChildren, valueForThis, resetVelocity);
}

void RigidbodyExtension::SetRigidbodyKinematics(engine::Rigidbody& body, bool valueForChildren, bool valueForThis,
                                                bool resetVelocity) {
    SetGroupFlag(body, &engine::Rigidbody::isKinematic, valueForChildren, valueForThis, resetVelocity);
}

void RigidbodyExtension::AddVelocity(engine::Rigidbody& body, engine::Vector3 value, VelocityMode mode) {
    for (engine::Rigidbody* member : Group(body)) {
        // Any mode other than Velocity is treated as angular. The value is then passed on as it
        // is, without the conversion from degrees that the single-body calls make.
        if (mode == VelocityMode::Velocity)
            member->AddForce(value, engine::ForceMode::VelocityChange);
        else
            member->AddTorque(value, engine::ForceMode::VelocityChange);
    }
}

void RigidbodyExtension::SetRigidbodyVelocities(engine::Rigidbody& body, engine::Vector3 value, VelocityMode mode) {
    // Replaces the chosen velocity of each body, where AddVelocity adds to it.
    for (engine::Rigidbody* member : Group(body)) {
        if (mode == VelocityMode::Velocity)
            member->SetVelocity(value);
        else
            member->SetAngularVelocity(value);
    }
}

void RigidbodyExtension::ApplyRotationForceToRigidbodies(engine::Rigidbody& body, engine::Vector3 torque,
                                                         engine::ForceMode mode) {
    for (engine::Rigidbody* member : Group(body)) member->AddTorque(torque, mode);
}

void RigidbodyExtension::ApplyAngularVelocity(engine::Rigidbody& body, engine::Vector3 rotationPerSecond) {
    // Overwrites the current spin of this body alone; its children are not visited.
    body.SetAngularVelocity(ToAngular(rotationPerSecond));
}

void RigidbodyExtension::AddAngularVelocity(engine::Rigidbody& body, engine::Vector3 rotationPerSecond,
                                            engine::ForceMode mode) {
    body.AddTorque(ToAngular(rotationPerSecond), mode);
}

void RigidbodyExtension::AddAngularVelocity(engine::Rigidbody& body, engine::Vector3 desiredRotationPerSecond,
                                            float addedForce, engine::ForceMode mode) {
    const engine::Vector3 current = body.angularVelocity() * 2.0f / 0.017453292f;
    // The request is the gap to the desired rate times addedForce: with desired 90, current 30 and
    // addedForce 0.5 it passes on 30. The overload called here converts that from degrees.
    AddAngularVelocity(body, (desiredRotationPerSecond - current) * addedForce, mode);
}

void RigidbodyExtension::ApplyAngularVelocityTowards(engine::Rigidbody& body, engine::Vector3 desiredForward,
                                                     float angularSpeed, std::optional<engine::Vector3> customForward,
                                                     std::optional<engine::Vector3> customUp) {
    const engine::Vector3 v =
        Vector3Extensions::CalculateAngularVectorToward(*body.transform(), desiredForward, customForward, customUp);
    // The cap is raised before the velocity is set, so that it does not cut the request short.
    // With a cap of 7 and angularSpeed 10 it becomes 11; it stays raised afterwards, and the old
    // value is logged.
    if (body.maxAngularVelocity < angularSpeed + 1.0f) {
        std::ostringstream old;
        old << body.maxAngularVelocity;
        engine::Debug::Log("max angular velocity : " + old.str(), &body);
        body.maxAngularVelocity = angularSpeed + 1.0f;
    }
    ApplyAngularVelocity(body, v * angularSpeed);
}

void RigidbodyExtension::AddAngularVelocityTowards(engine::Rigidbody& body, engine::Vector3 desiredForward,
                                                   float angularSpeed, std::optional<engine::Vector3> customForward,
                                                   std::optional<engine::Vector3> customUp, engine::ForceMode mode) {
    const engine::Vector3 v =
        Vector3Extensions::CalculateAngularVectorToward(*body.transform(), desiredForward, customForward, customUp);
    // Adds to the present spin through a torque and, unlike ApplyAngularVelocityTowards, leaves
    // the body's maximum angular velocity untouched.
    AddAngularVelocity(body, v * angularSpeed, mode);
}

void RigidbodyExtension::SetRigidbodyPositions(engine::Rigidbody& body, std::optional<float> x,
                                               std::optional<float> y, std::optional<float> z) {
    for (engine::Rigidbody* member : Group(body)) {
        // An axis that is not given keeps each body's own coordinate: x = 2 alone sends bodies at
        // (0, 1, 0) and (5, 3, 0) to (2, 1, 0) and (2, 3, 0). A given axis puts the whole group on
        // the same coordinate, so offsets along it are lost.
        const engine::Vector3 p = member->position();
        member->MovePosition({x.value_or(p.x), y.value_or(p.y), z.value_or(p.z)});
    }
}

} // namespace velmor
