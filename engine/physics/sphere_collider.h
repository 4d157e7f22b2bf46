#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A ball in the object's local space; its radius grows with the largest scale axis.
class SphereCollider final : public Collider {
public:
    Vector3 center{};
    float radius = 0.5f;

    ColliderShape shape() const override;

    static void Describe(TypeBuilder<SphereCollider>& t) {
        t.Base<Collider>()
            .Field<&SphereCollider::center>("center")
            .Finite()
            .Field<&SphereCollider::radius>("radius")
            .Finite()
            .NotNegative();
    }
};

} // namespace engine
