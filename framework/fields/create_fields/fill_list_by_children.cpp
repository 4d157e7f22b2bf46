/*
 * Walks a hierarchy and tests tags for FillListByChildren, which asks for the objects once, then
 * tests each only when its tag is non-empty.
 */
#include "framework/fields/create_fields/fill_list_by_children.h"

#include "framework/foundation/extensions/k_scene_object_extension.h"
#include "framework/foundation/services/tag_container.h"
#include "framework/foundation/services/tag_definer.h"

namespace kestrun::fill_detail {

std::vector<engine::SceneObject*> VisitedObjects(engine::Transform& parent) {
    return KSceneObjectExtension::GetChildSceneObjects(parent);
}

bool IsTaggedWith(const engine::SceneObject& object, const std::string& tag) {
    if (auto* container = object.GetComponent<ITagContainer>(); container != nullptr && container->Tags().Contains(tag))
        return true;
    // Reached also when a container exists but lacks the tag: a container holding "A" and a
    // definer naming "B" match both.
    for (const ITagDefiner* definer : object.GetComponents<ITagDefiner>())
        if (definer->Tag() == tag) return true;
    return false;
}

} // namespace kestrun::fill_detail
