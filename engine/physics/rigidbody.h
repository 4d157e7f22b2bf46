#pragma once
// A body as data, until the physics module steps a world: its mass and
// damping settings, and kinematic moves queued for the next physics step,
// where they are applied to the transform.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Rigidbody final : public Component {
public:
    float mass = 1.0f;
    bool useGravity = true;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool isKinematic = false;

    // The physics position: the transform's until a world exists.
    Vector3 position() const { return transform()->position(); }
    Quaternion rotation() const { return transform()->rotation(); }

    void MovePosition(Vector3 position) { pendingPosition_ = position; }
    void MoveRotation(Quaternion rotation) { pendingRotation_ = rotation; }
    bool hasPendingMove() const { return pendingPosition_.has_value() || pendingRotation_.has_value(); }

    static void Describe(TypeBuilder<Rigidbody>& t) {
        t.Base<Component>()
            .Field<&Rigidbody::mass>("mass")
            .Field<&Rigidbody::useGravity>("useGravity")
            .Field<&Rigidbody::drag>("drag")
            .Field<&Rigidbody::angularDrag>("angularDrag")
            .Field<&Rigidbody::isKinematic>("isKinematic");
    }

protected:
    void FixedUpdate() override {
        if (pendingPosition_) transform()->SetPosition(*pendingPosition_);
        if (pendingRotation_) transform()->SetRotation(*pendingRotation_);
        pendingPosition_.reset();
        pendingRotation_.reset();
    }

private:
    std::optional<Vector3> pendingPosition_;
    std::optional<Quaternion> pendingRotation_;
};

} // namespace engine
