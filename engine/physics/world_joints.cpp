// Joints as library constraints: made from the poses when they change, and
// broken when the solver's load passes their limits.

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/world_state.h"
#include "engine/physics/world_steps.h"
#include "engine/physics/bullet_math.inl"

namespace engine::physics_detail {
namespace {

// Null when there is no body, no proxy or no library body in the proxy; callers treat the three
// alike.
btRigidBody* LibraryBody(Rigidbody* body) {
    Proxy* p = body != nullptr ? ProxyOf(*body) : nullptr;
    return p != nullptr ? p->rigid : nullptr;
}

// A world point or direction in a body's frame (its pose, without scale).
btVector3 InFrame(const btRigidBody& body, Vector3 worldPoint) {
    return body.getWorldTransform().inverse() * ToBt(worldPoint);
}
// A rotation's transpose is its inverse, and a direction must not pick up the body's position.
btVector3 AxisInFrame(const btRigidBody& body, Vector3 worldAxis) {
    return body.getWorldTransform().getBasis().transpose() * ToBt(worldAxis);
}

btTypedConstraint* MakeConstraint(Joint& joint, btRigidBody& a, btRigidBody* b) {
    const Transform* t = joint.transform();
    Vector3 anchor = t->TransformPoint(joint.anchor);
    Vector3 axis = Vector3::Normalize(t->TransformDirection(joint.axis));
    // A hinge needs a direction to turn about, so a zero axis becomes world x.
    if (axis == Vector3::Zero()) axis = Vector3::Right();
    Rigidbody* connected = joint.connectedBody();
    // The derived anchor is written back to the joint, in the connected body's local space, or in
    // world space when there is none. With the flag off the stored anchor stands, and the solver
    // pulls the two anchors together if they differ.
    if (joint.autoConfigureConnectedAnchor)
        joint.connectedAnchor = connected != nullptr ? connected->transform()->InverseTransformPoint(anchor) : anchor;
    Vector3 connectedAnchor =
        connected != nullptr ? connected->transform()->TransformPoint(joint.connectedAnchor) : joint.connectedAnchor;
    // Bullet's shared fixed body stands in for the world, since its constraints here take two
    // bodies.
    btRigidBody& other = b != nullptr ? *b : btTypedConstraint::getFixedBody();

    if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
        auto* c = new btHingeConstraint(a, other, InFrame(a, anchor), InFrame(other, connectedAnchor),
                                        AxisInFrame(a, axis), AxisInFrame(other, axis));
        // Limits are in degrees and Bullet takes radians: -90 to 90 becomes about -1.57 to 1.57.
        if (hinge->useLimits)
            c->setLimit(hinge->limits.min * Mathf::Deg2Rad, hinge->limits.max * Mathf::Deg2Rad);
        return c;
    }
    // Fixed: the frames keep today's relative pose.
    btTransform frameA(btQuaternion::getIdentity(), InFrame(a, anchor));
    btTransform worldFrame = a.getWorldTransform() * frameA;
    btTransform frameB = other.getWorldTransform().inverse() * worldFrame;
    // Only the origin is replaced; the rotation derived above stays, so the bodies start with no
    // angular error.
    frameB.setOrigin(InFrame(other, connectedAnchor));
    return new btFixedConstraint(a, other, frameA, frameB);
}

} // namespace

JointSlot::JointSlot() = default;
JointSlot::~JointSlot() { delete constraint; }

// The world holds a raw pointer, so the constraint must leave it before being deleted. Clearing a
// and b keeps the slot from naming bodies it no longer joins.
void RemoveConstraint(WorldState& w, JointSlot& slot) {
    if (slot.constraint == nullptr) return;
    w.world->removeConstraint(slot.constraint);
    delete slot.constraint;
    slot.constraint = nullptr;
    slot.a = slot.b = nullptr;
}

void SyncJoints(WorldState& w) {
    for (auto& up : w.joints) {
        JointSlot& slot = *up;
        Joint& joint = *slot.joint;
        btRigidBody* a = LibraryBody(joint.sceneObject()->GetComponent<Rigidbody>());
        btRigidBody* b = LibraryBody(joint.connectedBody());
        // A broken joint still has its slot until it is destroyed; without this it would be built
        // again.
        if (slot.broken) continue;
        if (!slot.dirty && slot.a == a && slot.b == b && slot.constraint != nullptr) continue;
        RemoveConstraint(w, slot);
        slot.dirty = false;
        // A joint needs its own library body and cannot tie it to itself. The slot stays without a
        // constraint, so the next sync tries again even though dirty is now false.
        if (a == nullptr || a == b) continue;
        slot.constraint = MakeConstraint(joint, *a, b);
        // Bullet keeps only the pointer, so the slot owns the feedback and reuses it across
        // rebuilds.
        if (!slot.feedback) slot.feedback = std::make_unique<btJointFeedback>();
        slot.constraint->setJointFeedback(slot.feedback.get());
        slot.constraint->enableFeedback(true);
        slot.a = a;
        slot.b = b;
        // Bullet's flag means the opposite: true turns off collision between the linked bodies.
        w.world->addConstraint(slot.constraint, !joint.enableCollision);
    }
}

std::vector<Ref<Joint>> FindBrokenJoints(WorldState& w) {
    std::vector<Ref<Joint>> broken;
    for (auto& up : w.joints) {
        JointSlot& slot = *up;
        if (slot.constraint == nullptr) continue;
        Vector3 force = FromBt(slot.feedback->m_appliedForceBodyA);
        Vector3 torque = FromBt(slot.feedback->m_appliedTorqueBodyA);
        // Loads go to the joint before the feedback is zeroed, so a later read cannot count them
        // twice.
        Access::SetLoads(*slot.joint, force, torque);
        *slot.feedback = btJointFeedback();
        // Either limit is enough, and it must be exceeded: with breakForce 500, a load of 500
        // holds and 501 breaks.
        if (force.Magnitude() > slot.joint->breakForce || torque.Magnitude() > slot.joint->breakTorque) {
            RemoveConstraint(w, slot);
            slot.broken = true;
            broken.emplace_back(slot.joint);
        }
    }
    return broken;
}

void DeliverJointBreaks(const std::vector<Ref<Joint>>& broken) {
    for (const Ref<Joint>& ref : broken) {
        Joint* joint = ref.get();
        if (joint == nullptr) continue;
        // Read before the handlers run, so each gets the same value even if one changes or
        // destroys the joint.
        float limit = joint->breakForce;
        // Handlers may add or remove components, so the walk uses a copy and skips references that
        // have become null.
        std::vector<Ref<Component>> components(joint->sceneObject()->components().begin(),
                                               joint->sceneObject()->components().end());
        for (const Ref<Component>& c : components) {
            if (c.get() == nullptr) continue;
            try {
                c->OnJointBreak(limit);
            } catch (const std::exception& e) {
                Debug::LogException(e, c.get());
            }
        }
        // A handler may already have destroyed the joint.
        if (ref.get() != nullptr) Object::Destroy(ref.get());
    }
}

} // namespace engine::physics_detail
