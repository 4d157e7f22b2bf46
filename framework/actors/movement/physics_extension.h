#pragma once
// Small physics operations on components and bodies: force through any
// component, relative kinematic move, 2D speed limits and a nudge that keeps
// 2D velocities off the world axes.

#include "engine/math/vector3.h"
#include "engine/physics/physics_enums.h"

namespace engine {
class Component;
class Rigidbody;
class Rigidbody2D;
} // namespace engine

namespace kestrun {

// Accepts forces without being an engine body.
class IForceAddable {
public:
    virtual ~IForceAddable() = default;
    virtual void AddForce(engine::Vector3 force, engine::ForceMode forceMode) = 0;
};

class KPhysicsExtension {
public:
    KPhysicsExtension() = delete;

    // A body, else an IForceAddable; anything else is ignored.
    static void AddForce(engine::Component* component, engine::Vector3 force, engine::ForceMode forceMode);
    static void MoveByVector(engine::Rigidbody& rb, engine::Vector3 vector);
    // When minSpeed exceeds maxSpeed, the maximum wins.
    static void ClampVelocity2D(engine::Rigidbody2D& rigidbody, float maxSpeed, float minSpeed);
    static void ChangeDirectionIfWorldAxis(engine::Rigidbody2D& rigidbody);
};

} // namespace kestrun
