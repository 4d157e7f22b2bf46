#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A capsule along one local axis (0 x, 1 y, 2 z); height runs end to end,
// caps included, and is never less than the diameter.
class CapsuleCollider final : public Collider {
public:
    Vector3 center{};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    ColliderShape shape() const override;

    static void Describe(TypeBuilder<CapsuleCollider>& t) {
        t.Base<Collider>()
            .Field<&CapsuleCollider::center>("center").Finite()
            .Field<&CapsuleCollider::radius>("radius").Finite()
            .NotNegative()
            .Field<&CapsuleCollider::height>("height").Finite()
            .NotNegative()
            .Field<&CapsuleCollider::direction>("direction");
    }
};

} // namespace engine
