#pragma once
// What a ray cast reports about the surface it hit. A value record: copies
// are independent, and two records are equal only when every member is
// exactly equal (a variable holding one must see any change as a change).

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"

namespace engine {

struct RaycastHit {
    Vector3 point{};  // world space
    Vector3 normal{}; // of the surface at point
    float distance = 0.0f;
    Ref<Collider> collider;

    Transform* transform() const { return collider ? collider->transform() : nullptr; }
    Rigidbody* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

    friend bool operator==(const RaycastHit& a, const RaycastHit& b) {
        return Exact(a.point, b.point) && Exact(a.normal, b.normal) && a.distance == b.distance &&
               a.collider == b.collider;
    }

    static void Describe(TypeBuilder<RaycastHit>& t) {
        t.ValueType()
            .Field<&RaycastHit::point>("point")
            .Field<&RaycastHit::normal>("normal")
            .Field<&RaycastHit::distance>("distance")
            .Field<&RaycastHit::collider>("collider");
    }

private:
    // Vector3's own == is approximate.
    static bool Exact(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

} // namespace engine
