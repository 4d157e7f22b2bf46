#pragma once
// Group operations on the rigid bodies of a body's hierarchy (the body
// itself included, in hierarchy order) and the turn-toward rule. A rate
// given in degrees per second becomes pi / 180 times 0.5 rad/s, half the
// plain conversion, in both directions: the game's turning bridges and thrown
// people are tuned to it.

#include <optional>
#include <vector>

#include "engine/physics/rigidbody.h"

namespace velmor {

class RigidbodyExtension {
public:
    RigidbodyExtension() = delete;

    enum class VelocityMode : int { Velocity = 0, AngularVelocity = 1 };

    // Half the plain conversion, in both directions.
    static constexpr float kDegreesToAngularVelocity = 0.017453292f * 0.5f;

    static float ToAngularVelocity(float degreesPerSecond) { return degreesPerSecond * kDegreesToAngularVelocity; }
    static float FromAngularVelocity(float angularVelocity) { return angularVelocity * 2.0f / 0.017453292f; }

    // Every body on the body's object and below it.
    static std::vector<engine::Rigidbody*> Group(engine::Rigidbody& body);
    // Bodies named as the given one take the value for this body.
    static void SetRigidbodyGravities(engine::Rigidbody& body, bool valueForChildren, bool valueForThis,
                                      bool resetVelocity);
    static void SetRigidbodyKinematics(engine::Rigidbody& body, bool valueForChildren, bool valueForThis,
                                       bool resetVelocity);
    static void SetRigidbodyPositions(engine::Rigidbody& body, std::optional<float> x = {},
                                      std::optional<float> y = {}, std::optional<float> z = {});
    // Added as a velocity change (mass ignored), at the next step.
    static void AddVelocity(engine::Rigidbody& body, engine::Vector3 value, VelocityMode mode);
    static void SetRigidbodyVelocities(engine::Rigidbody& body, engine::Vector3 value, VelocityMode mode);
    static void ApplyRotationForceToRigidbodies(engine::Rigidbody& body, engine::Vector3 torque,
                                                engine::ForceMode mode);

    // This body only, rates in degrees per second.
    static void ApplyAngularVelocity(engine::Rigidbody& body, engine::Vector3 rotationPerSecond);
    static void AddAngularVelocity(engine::Rigidbody& body, engine::Vector3 rotationPerSecond,
                                   engine::ForceMode mode);
    // Adds (desired - current) * addedForce, current read back in degrees per second.
    static void AddAngularVelocity(engine::Rigidbody& body, engine::Vector3 desiredRotationPerSecond,
                                   float addedForce, engine::ForceMode mode);
    // Raises the body's max angular velocity to angularSpeed + 1 when it is lower.
    static void ApplyAngularVelocityTowards(engine::Rigidbody& body, engine::Vector3 desiredForward,
                                            float angularSpeed, std::optional<engine::Vector3> customForward = {},
                                            std::optional<engine::Vector3> customUp = {});
    static void AddAngularVelocityTowards(engine::Rigidbody& body, engine::Vector3 desiredForward, float angularSpeed,
                                          std::optional<engine::Vector3> customForward,
                                          std::optional<engine::Vector3> customUp, engine::ForceMode mode);
};

} // namespace velmor
