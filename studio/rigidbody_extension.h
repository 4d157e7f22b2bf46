#pragma once
// Group operations on the rigid bodies of a body's hierarchy (the body
// itself included, in hierarchy order). The velocity and torque rows wait
// for the physics layer's velocities; their rate convention (degrees per
// second times pi / 180 times 0.5) is fixed here already.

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
};

} // namespace velmor
