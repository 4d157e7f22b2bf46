#pragma once
// Helpers over scene objects and components: typed lookups, casts between
// interfaces, destroying by play state, child collections.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/foundation/base/i_castable_interface.h"
#include "framework/foundation/base/i_component_interface.h"

namespace kestrun {

struct KSceneObjectExtension final {
    KSceneObjectExtension() = delete;

    template <class T>
    static T* Get(const engine::SceneObject& sceneObject) {
        return sceneObject.GetComponent<T>();
    }
    template <class T>
    static T* AddOrGetComponent(engine::SceneObject& sceneObject) {
        T* existing = nullptr;
        if (sceneObject.TryGetComponent(existing)) return existing;
        return sceneObject.AddComponent<T>();
    }
    template <class T, class Action>
    static void TryGetAndDo(const engine::SceneObject& sceneObject, Action action) {
        T* found = nullptr;
        if (sceneObject.TryGetComponent(found)) action(found);
    }
    template <class T, class Action>
    static void TryGetAndDo(const engine::Component& component, Action action) {
        TryGetAndDo<T>(*component.sceneObject(), action);
    }
    template <class T>
    static std::vector<T*> GetAllAndInvoke(const engine::SceneObject& sceneObject,
                                           const std::function<void(T*)>& action) {
        std::vector<T*> all = sceneObject.GetComponents<T>();
        if (action)
            for (T* component : all) action(component);
        return all;
    }
    template <class T>
    static T* GetComponentInPointedRoot(engine::SceneObject& sceneObject) {
        return Get<T>(*GetPointedRootSceneObject(sceneObject));
    }

    template <class T>
    static T* As(engine::Object* object) {
        return dynamic_cast<T*>(object);
    }
    template <class T>
    static T* InterfaceAs(ICastableInterface* castable) {
        return dynamic_cast<T*>(castable);
    }
    // The object itself when it is a T, else its own T component (no lookup
    // when it already is one).
    template <class T>
    static T* ComponentInterfaceAs(IComponentInterface* componentInterface) {
        if (componentInterface == nullptr) return nullptr;
        if (T* self = dynamic_cast<T*>(componentInterface)) return self;
        return componentInterface->GetComponent<T>();
    }

    // End of frame while playing, at once in edit mode.
    static void Destroy(engine::Object* object);
    static void DestroyImmediate(engine::Object* object) { engine::Object::DestroyImmediate(object); }
    // The play state is read once, before the loop; the list is left empty.
    template <class T>
    static void DestroyAll(std::vector<T*>& list) {
        bool deferred = engine::Application::isPlaying();
        for (T* element : list) {
            if (deferred) {
                engine::Object::Destroy(element);
            } else {
                engine::Object::DestroyImmediate(element);
            }
        }
        list.clear();
    }
    static void DestroyAllSceneObjects(std::vector<engine::SceneObject*>& list) { DestroyAll(list); }
    static void SetActiveAll(const std::vector<engine::SceneObject*>& list, bool active);
    // By layer name, looked up for every object; children keep their layer.
    // An unknown name is logged and changes nothing.
    static void SetLayer(const std::vector<engine::SceneObject*>& list, std::string_view layer);

    // child is an active descendant at any depth (the object itself excluded).
    static bool HasChild(const engine::SceneObject& sceneObject, const engine::SceneObject& child);
    // A template asset outside every loaded scene: its scene has no roots.
    static bool IsTemplate(const engine::SceneObject& sceneObject);
    // The object when active, then its active descendants depth first.
    static std::vector<engine::SceneObject*> GetChildSceneObjects(engine::SceneObject& sceneObject,
                                                                  bool dontIncludeParent);
    static std::vector<engine::SceneObject*> GetChildSceneObjects(const engine::Component& component) {
        return GetChildSceneObjects(*component.sceneObject(), false);
    }
    // The end of the object's transform pointer chain, or the object itself.
    static engine::SceneObject* GetPointedRootSceneObject(engine::SceneObject& sceneObject);
};

} // namespace kestrun
