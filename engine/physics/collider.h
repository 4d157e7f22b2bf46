#pragma once
// Colliders as data, until the physics module steps a world: a collider is
// its shape and trigger flag, read by code that places it. Nothing collides.

#include "engine/core/component.h"
#include "engine/core/type_builder.h"
#include "engine/math/vector3.h"

namespace engine {

class Collider : public Component {
public:
    bool isTrigger = false;

    static void Describe(TypeBuilder<Collider>& t) { t.Base<Component>().Field<&Collider::isTrigger>("isTrigger"); }
};

// A box in the object's local space.
class BoxCollider final : public Collider {
public:
    Vector3 center{};
    Vector3 size{1.0f, 1.0f, 1.0f};

    static void Describe(TypeBuilder<BoxCollider>& t) {
        t.Base<Collider>().Field<&BoxCollider::center>("center").Field<&BoxCollider::size>("size");
    }
};

} // namespace engine
