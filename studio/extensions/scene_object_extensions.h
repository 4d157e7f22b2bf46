#pragma once
// Component look-up and copying on scene objects, and checked casts.

#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/component.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"

namespace velmor {

class SceneObjectExtensions {
public:
    SceneObjectExtensions() = delete;

    template <class T>
    static T* GetOrAddComponent(engine::SceneObject& object) {
        if (T* found = object.GetComponent<T>()) return found;
        return object.AddComponent<T>();
    }
    template <class T>
    static bool HasComponent(const engine::SceneObject& object) {
        return object.GetComponent<T>() != nullptr;
    }
    // A new list of every component of the object that implements T.
    template <class T>
    static void GetInterfaces(const engine::SceneObject& object, std::vector<T*>& list) {
        list = std::vector<T*>();
        for (engine::Component* component : object.components())
            if (T* match = dynamic_cast<T*>(component)) list.push_back(match);
    }

    // Copies the authored fields the concrete type itself declares from
    // other; null (nothing copied) when the concrete types differ.
    static engine::Component* CopyDeclaredFields(engine::Component& component, const engine::Component& other);
    template <class T>
    static T* GetCopyOf(engine::Component& component, const engine::Component& other) {
        return dynamic_cast<T*>(CopyDeclaredFields(component, other));
    }
    template <class T>
    static T* AddComponent(engine::SceneObject& object, const T& toCopy) {
        return GetCopyOf<T>(*object.AddComponent<T>(), toCopy);
    }

    // Null for a null value; a value of another type raises InvalidCastError.
    template <class T>
    static T CastObject(const engine::Boxed& value) {
        if (value.IsNull()) return T{};
        return value.Unbox<T>();
    }

    // The general conversion between numbers, booleans and texts ("12" -> 12,
    // 2.5 -> 2 by halves to even, true -> 1), then CastObject. A text that is
    // no number raises FormatError, a number out of range ArgumentOutOfRangeError,
    // other values InvalidCastError.
    template <class T>
    static T ConvertObject(const engine::Boxed& value) {
        return CastObject<T>(Convert(value, engine::TypeOf<T>()));
    }
    static engine::Boxed Convert(const engine::Boxed& value, const engine::TypeInfo& target);
};

} // namespace velmor
