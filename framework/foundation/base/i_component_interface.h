#pragma once
// Components that other code addresses through an interface. The lookups
// answer as the engine's lookups on the component's own scene object.

#include <string>
#include <vector>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"

namespace kestrun {

class IComponentInterface {
public:
    virtual ~IComponentInterface() = default;

    virtual const std::string& name() const = 0;
    virtual engine::SceneObject* sceneObject() const = 0;
    virtual engine::Transform* transform() const = 0;

    // Templates cannot be virtual; they all go through sceneObject().
    template <class T>
    T* GetComponent() const {
        return sceneObject()->GetComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return sceneObject()->GetComponents<T>();
    }
    template <class T>
    T* GetComponentInParent() const {
        return sceneObject()->GetComponentInParent<T>();
    }
    template <class T>
    std::vector<T*> GetComponentsInParent() const {
        return sceneObject()->GetComponentsInParent<T>();
    }
    template <class T>
    T* GetComponentInChildren() const {
        return sceneObject()->GetComponentInChildren<T>();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        return sceneObject()->GetComponentsInChildren<T>();
    }
    template <class T>
    bool TryGetComponent(T*& component) const {
        return sceneObject()->TryGetComponent(component);
    }
};

} // namespace kestrun
