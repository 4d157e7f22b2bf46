#pragma once
// An authored list of components that can fill itself, once, with the T
// components on the object of an authored transform. Every list operation
// goes through GetComponents(), so the fill happens on first use. Used in
// place as a field of its owner.

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder.h"
#include "framework/foundation/base/generic_type_name.h"
#include "framework/foundation/collections/k_list_extension.h"

namespace kestrun {

template <class T>
class ComponentList {
public:
    using Element = engine::Ref<T>;

    ComponentList() = default;
    ComponentList(bool fromTransform, engine::Transform* point) : _fromTransform(fromTransform), _point(point) {}

    std::vector<Element>& GetComponents() {
        if (!_isInitialized) {
            _isInitialized = true;
            if (_fromTransform && _point)
                for (T* component : _point->sceneObject()->template GetComponents<T>()) _components.emplace_back(component);
        }
        return _components;
    }

    T* operator[](int index) {
        detail::CheckIndex(GetComponents(), index);
        return _components[static_cast<size_t>(index)].get();
    }
    void Set(int index, T* component) {
        detail::CheckIndex(GetComponents(), index);
        _components[static_cast<size_t>(index)] = component;
    }
    int IndexOf(T* component) {
        auto& list = GetComponents();
        auto found = std::find(list.begin(), list.end(), Element(component));
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }
    void Insert(int index, T* component) {
        auto& list = GetComponents();
        if (index < 0 || static_cast<size_t>(index) > list.size()) detail::ThrowIndex(index, list.size());
        list.insert(list.begin() + index, Element(component));
    }
    void RemoveAt(int index) {
        detail::CheckIndex(GetComponents(), index);
        _components.erase(_components.begin() + index);
    }
    void Add(T* component) { GetComponents().emplace_back(component); }
    void Clear() { GetComponents().clear(); }
    bool Contains(T* component) { return IndexOf(component) >= 0; }
    bool Remove(T* component) {
        int index = IndexOf(component);
        if (index < 0) return false;
        _components.erase(_components.begin() + index);
        return true;
    }
    void CopyTo(std::vector<T*>& array, int arrayIndex) {
        auto& list = GetComponents();
        if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) + list.size() > array.size())
            detail::ThrowIndex(arrayIndex, array.size());
        for (size_t i = 0; i < list.size(); ++i) array[static_cast<size_t>(arrayIndex) + i] = list[i].get();
    }
    int Count() { return static_cast<int>(GetComponents().size()); }
    bool IsReadOnly() const { return false; }
    auto begin() { return GetComponents().begin(); }
    auto end() { return GetComponents().end(); }

    static void Describe(engine::TypeBuilder<ComponentList>& t) {
        t.info().fullName = GenericFullName<T>("ComponentList");
        using engine::FieldAccess;
        t.ValueType()
            .template Field<&ComponentList::_fromTransform>("_fromTransform", FieldAccess::Private)
            .template Field<&ComponentList::_components>("_components", FieldAccess::Private)
            .template Field<&ComponentList::_point>("_point", FieldAccess::Private);
    }

private:
    bool _fromTransform = false;
    std::vector<Element> _components;
    engine::Ref<engine::Transform> _point;
    bool _isInitialized = false;
};

} // namespace kestrun
