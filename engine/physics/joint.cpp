/*
 * Ties a joint's place in the physics world to its enabled state and lists the fields that
 * describe it as data.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics_world.h"

namespace engine {

void Joint::Describe(TypeBuilder<Joint>& t) {
    t.Base<Component>()
        .Field<&Joint::connectedBody_>("connectedBody")
        .Field<&Joint::anchor>("anchor")
        .Field<&Joint::axis>("axis")
        .Field<&Joint::autoConfigureConnectedAnchor>("autoConfigureConnectedAnchor")
        .Field<&Joint::connectedAnchor>("connectedAnchor")
        .Field<&Joint::breakForce>("breakForce")
        .Field<&Joint::breakTorque>("breakTorque")
        .Field<&Joint::enableCollision>("enableCollision");
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    // Existing is used instead of Get so that this call never makes a world. A joint without a
    // slot there is not marked; Add later gives it a fresh one.
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Rebuild(*this);
}

void Joint::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Joint::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(*this);
}

void Joint::OnDestroy(bool) {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(*this);
}

} // namespace engine
