/*
 * Keeps what a body is told between physics steps and answers questions about its motion. Setters
 * and force calls touch only state_: forces are summed per mode into a linear and an angular set,
 * which the world picks up later. Enabling and disabling the component adds it to the world and
 * removes it.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/world_state.h"

namespace engine {

void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
    t.Base<Component>()
        .Field<&Rigidbody::mass>("mass").Finite()
        .Positive()
        .Field<&Rigidbody::useGravity>("useGravity")
        .Field<&Rigidbody::drag>("drag").Finite()
        .NotNegative()
        .Field<&Rigidbody::angularDrag>("angularDrag").Finite()
        .NotNegative()
        .Field<&Rigidbody::isKinematic>("isKinematic")
        .Field<&Rigidbody::constraints>("constraints")
        .Field<&Rigidbody::maxAngularVelocity>("maxAngularVelocity").Finite()
        .NotNegative()
        .Field<&Rigidbody::maxDepenetrationVelocity>("maxDepenetrationVelocity").Finite()
        .NotNegative()
        .Field<&Rigidbody::interpolation>("interpolation");
}

void Rigidbody::SetVelocity(Vector3 velocity) { state_.velocity = velocity; }
void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) { state_.angularVelocity = angularVelocity; }

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    // Adds the spin's share, angular velocity x arm: a spin of (0, 0, 2) at 3 along x from the
    // centre gives (0, 6, 0).
    return state_.velocity + Vector3::Cross(state_.angularVelocity, worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::inertiaTensor() const {
    const physics_detail::Proxy* p = state_.proxy;
    // Without a library body, or when kinematic, there is no solver inertia to report, so the mass
    // stands on all three axes.
    if (p == nullptr || p->rigid == nullptr || p->kinematic) return Vector3::One() * mass;
    const btVector3& inverse = p->rigid->getInvInertiaDiagLocal();
    // Bullet stores the inverse, with zero for an axis that torque cannot turn. That axis reads 0
    // here, not infinity: 0.4 gives 2.5, 0 gives 0.
    auto invert = [](float v) { return v != 0.0f ? 1.0f / v : 0.0f; };
    return {invert(inverse.x()), invert(inverse.y()), invert(inverse.z())};
}

void Rigidbody::Queue(physics_detail::PendingForces& pending, Vector3 value, ForceMode mode) {
    switch (mode) {
    case ForceMode::Force: pending.force += value; break;
    case ForceMode::Impulse: pending.impulse += value; break;
    case ForceMode::VelocityChange: pending.velocityChange += value; break;
    case ForceMode::Acceleration: pending.acceleration += value; break;
    }
    pending.any = true;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) { Queue(state_.linear, force, mode); }
void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    Queue(state_.linear, transform()->TransformDirection(force), mode);
}
void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) { Queue(state_.angular, torque, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    Queue(state_.linear, force, mode);
    Queue(state_.angular, Vector3::Cross(position - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    // Lowering the centre tilts the push upwards but also lengthens the distance. A body 4 to the
    // side with modifier 3 is 5 away; with radius 10 and force 100 it gets 50, as 40 sideways and
    // 30 up.
    Vector3 centre = explosionPosition - Vector3::Up() * upwardsModifier;
    Vector3 away = worldCenterOfMass() - centre;
    float distance = away.Magnitude();
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    AddForce(Vector3::Normalize(away) * (explosionForce * falloff), mode);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Rigidbody::OnDisable() {
    // There may be no world any more, for instance, and then there is nothing to leave.
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(*this);
}


} // namespace engine
