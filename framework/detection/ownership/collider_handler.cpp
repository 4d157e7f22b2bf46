/*
 * Switches whole lists of colliders on and off, moves them to a layer and stops their contacts
 * with others. The logic sits in static functions over a list, and ColliderHandler passes in its
 * own lists and raises the events. AddIgnored and RestoreIgnored work as a pair: the first fills
 * the ignored list, the second reads it and empties it.
 */
#include "framework/detection/ownership/collider_handler.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/layer_mask.h"
#include "engine/physics/physics.h"

namespace kestrun {

ColliderSwitchList::List ColliderSwitchList::CollidersOn(const engine::SceneObject* object) {
    List list;
    if (object == nullptr) return list;
    for (engine::Collider* collider : object->GetComponents<engine::Collider>()) list.emplace_back(collider);
    return list;
}

void ColliderSwitchList::SetEnabled(const List& colliders, bool enabled) {
    for (const auto& collider : colliders)
        if (collider) collider->SetEnabled(enabled);
}

void ColliderSwitchList::SetLayer(const List& colliders, const std::string& layerName) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    // Stops before any object is touched, so an unknown name leaves the layers as they were.
    if (layer < 0) {
        engine::Debug::LogError("ColliderHandler: no physics layer is named \"" + layerName + "\"");
        return;
    }
    // The layer belongs to the scene object, so it also covers colliders there that are not in the
    // list.
    for (const auto& collider : colliders)
        if (collider) collider->sceneObject()->SetLayer(layer);
}

// Two own colliders and three others give six ignored pairs but three entries in ignored. A
// repeated call adds no entry, yet it switches the pairs again and so covers own colliders listed
// since.
void ColliderSwitchList::AddIgnored(const List& own, const List& others, List& ignored) {
    for (const auto& other : others) {
        if (!other) continue;
        for (const auto& mine : own)
            if (mine) engine::Physics::IgnoreCollision(mine.get(), other.get(), true);
        if (std::find(ignored.begin(), ignored.end(), other) == ignored.end()) ignored.push_back(other);
    }
}

// The pairs are rebuilt from own as it is now, so own must still hold the colliders that
// AddIgnored was given.
void ColliderSwitchList::RestoreIgnored(const List& own, List& ignored) {
    for (const auto& other : ignored) {
        if (!other) continue;
        for (const auto& mine : own)
            if (mine) engine::Physics::IgnoreCollision(mine.get(), other.get(), false);
    }
    ignored.clear();
}

void ColliderHandler::EnableColliders() {
    ColliderSwitchList::SetEnabled(colliders_, true);
    onEnableColliders_.Invoke(this);
}

void ColliderHandler::DisableColliders() {
    ColliderSwitchList::SetEnabled(colliders_, false);
    onDisableColliders_.Invoke(this);
}

void ColliderHandler::InsertCollidersOnObject() { colliders_ = ColliderSwitchList::CollidersOn(Component::sceneObject()); }

void ColliderHandler::SetLayer(const std::string& layerName) { ColliderSwitchList::SetLayer(colliders_, layerName); }

void ColliderHandler::AddIgnoredColliders(const std::vector<engine::Ref<engine::Collider>>& colliders) {
    ColliderSwitchList::AddIgnored(colliders_, colliders, ignoredColliderSet_);
}

void ColliderHandler::RestoreCurrentIgnores() { ColliderSwitchList::RestoreIgnored(colliders_, ignoredColliderSet_); }

void ColliderHandler::Describe(engine::TypeBuilder<ColliderHandler>& t) {
    t.Base<engine::Component>().Field<&ColliderHandler::colliders_>("_colliders", engine::FieldAccess::Private);
}

} // namespace kestrun
