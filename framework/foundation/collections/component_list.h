/*
 * Holds authored component references and, when asked to, adds those found through a transform.
 * One flag separates the state before the first use from the state after it, and GetComponents()
 * is the gate that flips it. Methods that touch the elements pass through that gate before they
 * use the vector, which is why even lookups and iteration are not const.
 */
#pragma once
// An authored list of components that can fill itself, once, with the T
// components on the object of an authored transform. Every list operation
// goes through GetComponents(), so the fill happens on first use. Used in
// place as a field of its owner.

#include <algorithm>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/base/generic_type_name.h"
#include "framework/foundation/collections/k_list_extension.h"

namespace kestrun {

template <class T>
class ComponentList {
public:
    using Element = engine::Ref<T>;

    ComponentList() = default;
    ComponentList(bool fromTransform, engine::Transform* point) : fromTransform_(fromTransform), point_(point) {}

    std::vector<Element>& GetComponents() {
        if (!isInitialized_) {
            // Set before the transform is looked at, so the one chance is spent even when there is
            // none: a point that turns up later adds nothing. Found components go behind the
            // authored ones and are not checked for duplicates, so 2 authored and 3 found give 5.
            isInitialized_ = true;
            if (fromTransform_ && point_)
                for (T* component : point_->sceneObject()->template GetComponents<T>()) components_.emplace_back(component);
        }
        return components_;
    }

    T* operator[](int index) {
        // The check's argument runs the fill, so the size tested and the direct read of
        // components_ below both see the filled list.
        detail::CheckIndex(GetComponents(), index);
        return components_[static_cast<size_t>(index)].get();
    }
    void Set(int index, T* component) {
        detail::CheckIndex(GetComponents(), index);
        components_[static_cast<size_t>(index)] = component;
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
        components_.erase(components_.begin() + index);
    }
    void Add(T* component) { GetComponents().emplace_back(component); }
    // Fills before emptying, so the flag is set and the transform's components do not come back on
    // the next use.
    void Clear() { GetComponents().clear(); }
    bool Contains(T* component) { return IndexOf(component) >= 0; }
    bool Remove(T* component) {
        int index = IndexOf(component);
        if (index < 0) return false;
        components_.erase(components_.begin() + index);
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
    // Whichever of begin and end runs first does the fill before handing out its iterator, so both
    // belong to the same filled vector.
    auto begin() { return GetComponents().begin(); }
    auto end() { return GetComponents().end(); }

    static void Describe(engine::TypeBuilder<ComponentList>& t) {
        t.info().fullName = GenericFullName<T>("ComponentList");
        using engine::FieldAccess;
        t.ValueType()
            .template Field<&ComponentList::fromTransform_>("_fromTransform", FieldAccess::Private)
            .template Field<&ComponentList::components_>("_components", FieldAccess::Private)
            .template Field<&ComponentList::point_>("_point", FieldAccess::Private);
    }

private:
    bool fromTransform_ = false;
    std::vector<Element> components_;
    engine::Ref<engine::Transform> point_;
    // Left out of Describe, so the described fields do not tell whether the fill has run.
    bool isInitialized_ = false;
};

} // namespace kestrun
