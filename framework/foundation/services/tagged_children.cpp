/*
 * Lists the objects under a transform that carry a tag: Walk gathers the candidates, CarriesTag
 * tests each one, and matches are appended in walk order.
 */
#include "framework/foundation/services/tagged_children.h"

#include <string>

#include "framework/foundation/extensions/k_scene_object_extension.h"
#include "framework/foundation/services/tag_container.h"
#include "framework/foundation/services/tag_definer.h"

namespace kestrun {

bool TaggedChildren::CarriesTag(const engine::SceneObject& sceneObject, std::string_view tag) {
    if (auto* container = sceneObject.GetComponent<TagContainer>())
        if (container->Contains(std::string(tag))) return true;
    // Also reached when a container exists but lacks the tag. Asking for the interface finds other
    // ITagDefiner components too, not just TagDefiner.
    for (ITagDefiner* definer : sceneObject.GetComponents<ITagDefiner>())
        if (definer->Tag() == tag) return true;
    return false;
}

std::vector<engine::SceneObject*> TaggedChildren::Walk(engine::Transform* transform) {
    // A null transform gives an empty walk, so the fills leave their list untouched.
    if (transform == nullptr) return {};
    return KSceneObjectExtension::GetChildSceneObjects(*transform->sceneObject(), false);
}

void TaggedChildren::FillSceneObjectListByTags(engine::Transform* transform, std::string_view tag,
                                               std::vector<engine::SceneObject*>& list) {
    for (engine::SceneObject* object : Walk(transform))
        if (CarriesTag(*object, tag)) list.push_back(object);
}

} // namespace kestrun
