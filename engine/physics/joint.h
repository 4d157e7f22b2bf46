#pragma once
// Joints hold this object's body to a connected body, or to its place in
// the world when there is none. A joint whose solver force passes
// breakForce (or torque passes breakTorque) breaks: the components of its
// object get OnJointBreak(breakForce) after the step, and the joint is
// destroyed.

#include <limits>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace physics_detail {
struct JointSlot;
struct Access;
}

class Joint : public Component {
public:
    // In this object's local space.
    Vector3 anchor{};
    Vector3 axis{1.0f, 0.0f, 0.0f};
    // When set, the connected anchor is where the anchor sits when the joint is made.
    bool autoConfigureConnectedAnchor = true;
    Vector3 connectedAnchor{}; // in the connected body's local space, or world without one
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();
    bool enableCollision = false;

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    // Takes effect at the next step; the joint is made again from the poses then.
    void SetConnectedBody(Rigidbody* body);
    // The solver's force and torque on this body in the last step.
    Vector3 currentForce() const { return currentForce_; }
    Vector3 currentTorque() const { return currentTorque_; }

    static void Describe(TypeBuilder<Joint>& t);

protected:
    void OnEnable() override;
    // Destroying disables first, which leaves the world.
    void OnDisable() override;

private:
    friend struct physics_detail::Access;
    Ref<Rigidbody> connectedBody_;
    Vector3 currentForce_{};
    Vector3 currentTorque_{};
    physics_detail::JointSlot* slot_ = nullptr;
};

// Keeps the two bodies' relative pose.
class FixedJoint final : public Joint {
public:
    static void Describe(TypeBuilder<FixedJoint>& t) { t.Base<Joint>(); }
};

struct JointLimits {
    float min = 0.0f; // degrees
    float max = 0.0f;

    static void Describe(TypeBuilder<JointLimits>& t) {
        t.ValueType().Field<&JointLimits::min>("min").Field<&JointLimits::max>("max");
    }
};

// Turns about axis through anchor, within limits when useLimits is set.
class HingeJoint final : public Joint {
public:
    bool useLimits = false;
    JointLimits limits{};

    static void Describe(TypeBuilder<HingeJoint>& t) {
        t.Base<Joint>().Field<&HingeJoint::useLimits>("useLimits").Field<&HingeJoint::limits>("limits");
    }
};

} // namespace engine
