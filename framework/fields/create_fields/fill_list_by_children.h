#pragma once
// The authoring fill of a collection create field's items from a scene
// hierarchy: the components of the element type on the root's object and
// on each active descendant, in hierarchy order, the root first.
//
//   FillListByChildren(items, false, root, "");      // every matching component
//   FillListByChildren(items, true, root, "Hand");   // one per object tagged "Hand"
//
// With a tag, an object counts when its tag container holds the tag, or
// else when one of its tag definers names it; it then gives its first
// matching component. Items already in the list stay; nothing is
// de-duplicated. Elements are engine references to components (Ref<C> or
// C*); a list of another element type receives nothing.

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"

namespace kestrun {

namespace fill_detail {

// The component class C of an element Ref<C> or C*.
template <class TElement>
struct ComponentOf {
    using Type = void;
};
template <class C>
struct ComponentOf<engine::Ref<C>> {
    using Type = C;
};
template <class C>
struct ComponentOf<C*> {
    using Type = C;
};
template <class TElement>
using ComponentType = typename ComponentOf<TElement>::Type;

template <class TElement>
constexpr bool kIsComponentElement = !std::is_void_v<ComponentType<TElement>> &&
                                     !std::is_base_of_v<engine::SceneObject, ComponentType<TElement>>;

// The objects the fill visits.
std::vector<engine::SceneObject*> VisitedObjects(engine::Transform& parent);
// Whether object is tagged with tag by its tag container or a tag definer.
bool IsTaggedWith(const engine::SceneObject& object, const std::string& tag);

template <class TElement>
void AppendComponents(const engine::SceneObject& object, std::vector<TElement>& list, bool firstOnly) {
    if constexpr (kIsComponentElement<TElement>) {
        for (ComponentType<TElement>* component : object.GetComponents<ComponentType<TElement>>()) {
            list.emplace_back(component);
            if (firstOnly) return;
        }
    }
}

} // namespace fill_detail

template <class TElement>
void FillListByChildren(std::vector<TElement>& list, bool clearFirst, engine::Transform* parent,
                        const std::string& tag) {
    if (clearFirst) list.clear();
    if (parent == nullptr) return;
    for (engine::SceneObject* object : fill_detail::VisitedObjects(*parent)) {
        if (tag.empty())
            fill_detail::AppendComponents(*object, list, false);
        else if (fill_detail::IsTaggedWith(*object, tag))
            fill_detail::AppendComponents(*object, list, true);
    }
}

} // namespace kestrun
