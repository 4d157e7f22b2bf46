#pragma once
// A body the world moves. Between steps its velocities and queued forces
// live here; the world reads them before each step and writes the new pose
// to the transform and the new velocities back after it. Forces and
// impulses act at the next step, so velocity reads change only then.

#include <limits>
#include <optional>

#include "engine/core/objects/component.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics_enums.h"

namespace engine {

namespace physics_detail {
struct Proxy;
struct Access;

// What the four force modes leave for the next step, split by how it applies.
struct PendingForces {
    Vector3 force;        // N, or N m, through mass or inertia
    Vector3 impulse;      // N s, through mass or inertia
    Vector3 acceleration; // times the step
    Vector3 velocityChange;
    bool any = false;
};

// A body's state between steps, which the world reads and writes.
struct BodyState {
    Vector3 velocity{};
    Vector3 angularVelocity{};
    PendingForces linear;
    PendingForces angular;
    std::optional<Vector3> pendingPosition;
    std::optional<Quaternion> pendingRotation;
    Proxy* proxy = nullptr;
};
} // namespace physics_detail

class Rigidbody final : public Component {
public:
    float mass = 1.0f;
    bool useGravity = true;
    // Each step: v <- v * (1 - drag * dt), never below zero; the same for angular drag.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    float maxAngularVelocity = 7.0f; // rad/s
    float maxDepenetrationVelocity = 1e32f; // kept as data: the solver's own recovery applies
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

    // The physics pose: the transform's, which the world keeps in step.
    Vector3 position() const { return transform()->position(); }
    Quaternion rotation() const { return transform()->rotation(); }
    // Teleports: the body is placed there at the next step.
    void SetPosition(Vector3 position) { transform()->SetPosition(position); }
    void SetRotation(Quaternion rotation) { transform()->SetRotation(rotation); }

    Vector3 velocity() const { return state_.velocity; }
    void SetVelocity(Vector3 velocity);
    // Radians per second, world axes.
    Vector3 angularVelocity() const { return state_.angularVelocity; }
    void SetAngularVelocity(Vector3 angularVelocity);
    // The velocity of a world point carried by the body.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;
    // The body's origin: shapes are placed relative to it.
    Vector3 worldCenterOfMass() const { return position(); }
    // Diagonal of the inertia tensor in local axes, from the shapes and mass.
    Vector3 inertiaTensor() const;

    // Kinematic moves: the body sweeps there during the next step, pushing
    // what is in the way. On a dynamic body they teleport.
    void MovePosition(Vector3 position) { state_.pendingPosition = position; }
    void MoveRotation(Quaternion rotation) { state_.pendingRotation = rotation; }
    bool hasPendingMove() const { return state_.pendingPosition.has_value() || state_.pendingRotation.has_value(); }

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: the force, plus the torque it gives about the centre of mass.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // Pushes away from position, lowered by upwardsModifier: force * (1 - d / radius)
    // along the direction from the centre, nothing beyond radius, no falloff
    // when radius is 0, nothing when the body sits on the centre.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const { return false; }

    static void Describe(TypeBuilder<Rigidbody>& t);

protected:
    void OnEnable() override;
    // Destroying disables first, which leaves the world.
    void OnDisable() override;

private:
    friend struct physics_detail::Access;
    static void Queue(physics_detail::PendingForces& pending, Vector3 value, ForceMode mode);
    physics_detail::BodyState state_;
};

} // namespace engine
