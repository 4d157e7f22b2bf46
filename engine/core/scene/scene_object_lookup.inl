// Template lookups of scene_object.h (included at its end).
#pragma once

#include "engine/core/scene/scene.h"
#include "engine/core/scene/transform.h"

namespace engine {

template <class T>
void SceneObject::CollectInChildren(const SceneObject& object, std::vector<T*>& out, bool includeInactive,
                                    bool firstOnly) {
    if (!includeInactive && !object.activeInHierarchy_ && object.scene_ != nullptr) return;
    for (Component* c : object.components_)
        if (auto* match = ComponentCast<T>(c)) {
            out.push_back(match);
            if (firstOnly) return;
        }
    for (Transform* child : object.transform_->children()) {
        CollectInChildren(*child->sceneObject(), out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(*this, found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    CollectInChildren(*this, out, includeInactive, false);
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
        const SceneObject* object = t->sceneObject();
        if (!includeInactive && !object->activeInHierarchy_ && object->scene_ != nullptr) continue;
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
        const SceneObject* object = t->sceneObject();
        if (!includeInactive && !object->activeInHierarchy_ && object->scene_ != nullptr) continue;
        object->GetComponents(out);
    }
    return out;
}

template <class T>
T* FindFirstObjectOfType(bool includeInactive) {
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        Scene* scene = SceneManager::GetSceneAt(i);
        if (!scene->isLoaded()) continue;
        for (SceneObject* root : scene->GetRootGameObjects()) {
            // A root in the middle of its destruction (an engine reset frees
            // objects one by one) has components already gone.
            if (root->IsBeingDestroyed()) continue;
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return nullptr;
}

} // namespace engine
