#pragma once
// Visits every active and enabled component of type T in the loaded scenes
// (the persistent scene included), in scene order, depth first.
//
//   engine::ForEachActiveComponent<engine::Light>([](engine::Light& l) { ... });
//
// For the few per-frame readers of render data (the window host, the main
// light), where a registry of every renderer would cost each object a slot.

#include <vector>

#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"

namespace engine {

namespace detail {
template <class T, class Fn>
void VisitActive(const Transform& node, Fn& fn) {
    SceneObject* object = node.sceneObject();
    if (object == nullptr || !object->activeInHierarchy()) return;
    for (Component* c : object->components())
        if (auto* match = ComponentCast<T>(c); match != nullptr && match->enabled()) fn(*match);
    for (Transform* child : node.children())
        if (child != nullptr) VisitActive<T>(*child, fn);
}
} // namespace detail

template <class T, class Fn>
void ForEachActiveComponent(Fn&& fn) {
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        Scene* scene = SceneManager::GetSceneAt(i);
        if (scene == nullptr || !scene->isLoaded()) continue;
        for (SceneObject* root : scene->GetRootGameObjects())
            if (root != nullptr) detail::VisitActive<T>(*root->transform(), fn);
    }
}

} // namespace engine
