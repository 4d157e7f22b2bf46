/*
 * Destroys, activates, layers and searches scene objects. Descendant queries are answered through
 * transforms, since each one leads back to its scene object. The lists passed in are borrowed, and
 * their entries are dereferenced without a null check.
 */
#include "framework/foundation/extensions/k_scene_object_extension.h"

#include <algorithm>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/layer_mask.h"
#include "engine/core/scene/scene.h"
#include "framework/foundation/base/i_reference_pointer.h"
#include "framework/foundation/extensions/k_transform_extension.h"

namespace kestrun {

using engine::SceneObject;

void KSceneObjectExtension::Destroy(engine::Object* object) {
    // Read on every call, whereas DestroyAll reads it once for its whole list.
    if (engine::Application::isPlaying()) {
        engine::Object::Destroy(object);
    } else {
        engine::Object::DestroyImmediate(object);
    }
}

void KSceneObjectExtension::SetActiveAll(const std::vector<SceneObject*>& list, bool active) {
    for (SceneObject* object : list) object->SetActive(active);
}

void KSceneObjectExtension::SetLayer(const std::vector<SceneObject*>& list, std::string_view layer) {
    for (SceneObject* object : list) {
        int index = engine::LayerMask::NameToLayer(layer);
        if (index < 0) {
            engine::Debug::LogError("KSceneObjectExtension.SetLayer: no layer is named \"" + std::string(layer) + "\"",
                                    object);
            // The loop goes on, so an unknown name logs one error for each object in the list, and
            // an empty list logs none.
            continue;
        }
        object->SetLayer(index);
    }
}

bool KSceneObjectExtension::HasChild(const SceneObject& sceneObject, const SceneObject& child) {
    // Transforms are compared by address, so a different object with the same name does not count
    // as a child.
    std::vector<engine::Transform*> below =
        KTransformExtension::GetComponentsInChildrenIgnoreSelf<engine::Transform>(*sceneObject.transform());
    return std::find(below.begin(), below.end(), child.transform()) != below.end();
}

bool KSceneObjectExtension::IsTemplate(const SceneObject& sceneObject) {
    const engine::Scene* scene = sceneObject.scene();
    // An object with no scene at all counts as a template too.
    return scene == nullptr || scene->rootCount() == 0;
}

std::vector<SceneObject*> KSceneObjectExtension::GetChildSceneObjects(SceneObject& sceneObject,
                                                                      bool dontIncludeParent) {
    std::vector<SceneObject*> objects;
    for (engine::Transform* t : sceneObject.GetComponentsInChildren<engine::Transform>()) {
        objects.push_back(t->sceneObject());
    }
    // Erasing by value copes with an inactive parent, which the search did not list: nothing
    // matches and the list stays as it is.
    if (dontIncludeParent) std::erase(objects, &sceneObject);
    return objects;
}

SceneObject* KSceneObjectExtension::GetPointedRootSceneObject(SceneObject& sceneObject) {
    auto* pointer = sceneObject.GetComponent<IReferencePointer<engine::Transform>>();
    if (pointer == nullptr) return &sceneObject;
    engine::Transform* end = pointer->GetFinal();
    // A chain that ends in null falls back to the object itself, so the result is never null on
    // that path; GetComponentInPointedRoot dereferences it unchecked.
    return end != nullptr ? end->sceneObject() : &sceneObject;
}

} // namespace kestrun
