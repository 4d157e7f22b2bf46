#pragma once
// Colliders: a shape on a scene object. A collider without a body on its
// object or a parent is static; one under a body is part of that body's
// shape. Trigger colliders report overlaps and never push.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physic_material.h"

namespace engine {

class Rigidbody;
namespace physics_detail {
struct ColliderSlot;
struct Access;
}

class Collider : public Component {
public:
    bool isTrigger = false;

    // The enabled body on this object or the nearest parent, or null.
    Rigidbody* attachedRigidbody() const;
    // The world box around the collider, as placed now.
    Bounds bounds() const;
    // The nearest point of the collider to position; position itself when inside.
    Vector3 ClosestPoint(Vector3 position) const;
    // The geometry in local space; None for the bare base.
    virtual ColliderShape shape() const { return {}; }

    PhysicMaterial* sharedMaterial() const { return sharedMaterial_.get(); }
    void SetSharedMaterial(PhysicMaterial* material) { sharedMaterial_ = material; }

    static void Describe(TypeBuilder<Collider>& t) {
        t.Base<Component>()
            .Field<&Collider::isTrigger>("isTrigger")
            .Field<&Collider::sharedMaterial_>("sharedMaterial");
    }

protected:
    void OnEnable() override;
    // Destroying disables first, which leaves the world.
    void OnDisable() override;

private:
    friend struct physics_detail::Access;
    Ref<PhysicMaterial> sharedMaterial_;
    physics_detail::ColliderSlot* slot_ = nullptr;
    uint32_t physicsId_ = 0; // stable once given, for ignore pairs and report order
};

// A box in the object's local space.
class BoxCollider final : public Collider {
public:
    Vector3 center{};
    Vector3 size{1.0f, 1.0f, 1.0f};

    ColliderShape shape() const override;

    static void Describe(TypeBuilder<BoxCollider>& t) {
        t.Base<Collider>().Field<&BoxCollider::center>("center").Finite().Field<&BoxCollider::size>("size").Finite();
    }
};

} // namespace engine
