/*
 * Keeps a process-wide list of enabled rope colliders and looks up the engine collider and moving
 * body behind each one. Enabling appends to the list and disabling removes.
 */
#include "engine/rope/rope_collider.h"

#include <algorithm>

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

std::vector<RopeCollider*>& Registry() {
    static std::vector<RopeCollider*> colliders;
    return colliders;
}

void ClearRegistry() { Registry().clear(); }

} // namespace

const std::vector<RopeCollider*>& RopeCollider::All() { return Registry(); }

Collider* RopeCollider::sourceCollider() const { return sceneObject()->GetComponent<Collider>(); }

// Looked up afresh on each call, so a body switched to kinematic stops being returned at once.
Rigidbody* RopeCollider::dynamicBody() const {
    Collider* c = sourceCollider();
    Rigidbody* body = c != nullptr ? c->attachedRigidbody() : nullptr;
    return body != nullptr && !body->isKinematic ? body : nullptr;
}

void RopeCollider::OnEnable() {
    AddResetHook(&ClearRegistry); // objects are freed without hooks on reset
    Registry().push_back(this);
}

void RopeCollider::OnDisable() {
    auto& all = Registry();
    // Keeps the others in enable order, and does nothing if a reset already emptied the list.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

} // namespace engine
