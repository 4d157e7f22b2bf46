#pragma once
// What a contact report tells each side: the other collider, its object and
// body, the contacts as seen from this side (normals point from the other
// collider toward this one), the other's velocity minus this one's at the
// start of the step, and the impulse the solver applied to this side.

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

struct ContactPoint {
    Vector3 point{};
    Vector3 normal{};
    float separation = 0.0f; // negative when the shapes overlap
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

struct Collision {
    Ref<Collider> collider;   // the other one
    Ref<Rigidbody> rigidbody; // the other's body, or null for a static collider
    Vector3 relativeVelocity{};
    Vector3 impulse{};
    std::vector<ContactPoint> contacts; // empty in an exit report

    SceneObject* gameObject() const { return collider ? collider->sceneObject() : nullptr; }
    Transform* transform() const { return collider ? collider->transform() : nullptr; }
    int contactCount() const { return static_cast<int>(contacts.size()); }
    // Index out of range gives a default contact.
    ContactPoint GetContact(int index) const {
        return index >= 0 && index < contactCount() ? contacts[static_cast<size_t>(index)] : ContactPoint{};
    }
};

} // namespace engine
