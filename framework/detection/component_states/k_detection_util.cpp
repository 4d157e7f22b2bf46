/*
 * Finds objects by tag below a transform and tests colliders and objects against tags. The methods
 * keep no state: both fill methods go through Walk and append to the caller's vector, while the
 * checks answer from the components they find at the time of the call.
 */
#include "framework/detection/component_states/k_detection_util.h"

#include "framework/detection/ownership/k_collider_extension.h"
#include "framework/foundation/extensions/k_scene_object_extension.h"
#include "framework/foundation/services/tag_container.h"
#include "framework/foundation/services/tag_definer.h"

namespace kestrun {

std::vector<engine::SceneObject*> KDetectionUtil::Walk(engine::Transform* parent) {
    // A null parent gives an empty walk, so the fill methods leave the caller's vector as it was.
    if (parent == nullptr) return {};
    return KSceneObjectExtension::GetChildSceneObjects(*parent->sceneObject(), false);
}

bool KDetectionUtil::CountsForComponentWalk(const engine::SceneObject& object, const std::string& tag) {
    // A container without the tag does not settle the matter; the definers below can still match.
    if (auto* container = object.GetComponent<TagContainer>(); container != nullptr && container->Tags().Contains(tag))
        return true;
    for (const TagDefiner* definer : object.GetComponents<TagDefiner>())
        if (definer->Tag() == tag) return true;
    return false;
}

void KDetectionUtil::FillSceneObjectListByTags(engine::Transform* parent, const std::string& tag,
                                               std::vector<engine::SceneObject*>& objects) {
    for (engine::SceneObject* object : Walk(parent)) {
        bool counts = false;
        if (auto* container = object->GetComponent<ITagContainer>()) counts = container->Tags().Contains(tag);
        if (!counts)
            for (const ITagDefiner* definer : object->GetComponents<ITagDefiner>())
                if (definer->Tag() == tag) {
                    counts = true;
                    break;
                }
        // Pushed once per object, however many of its definers carry the tag.
        if (counts) objects.push_back(object);
    }
}

bool KDetectionUtil::CheckIsAppropriateTrigger(const engine::Collider* other, const std::string& colliderGOTag,
                                               const std::string& mustExistTagOnRoot, engine::Transform*& root) {
    // Cleared first so that no old value survives. It is also set when the collider's tag matches
    // but the root lacks its own tag, so callers must go by the returned bool and not by root.
    root = nullptr;
    if (other == nullptr || other->sceneObject()->tag() != colliderGOTag) return false;
    root = KColliderExtension::GetPointedRootTransform(other);
    if (root == nullptr) return false;
    auto* container = root->sceneObject()->GetComponent<TagContainer>();
    return container != nullptr && container->Tags().Contains(mustExistTagOnRoot);
}

bool KDetectionUtil::CheckTagDefiners(const engine::SceneObject* go, const std::string& tag, bool mustHaveTagDefiner) {
    if (go == nullptr) return !mustHaveTagDefiner;
    const std::vector<TagDefiner*> definers = go->GetComponents<TagDefiner>();
    // The flag matters only when there is no definer at all. Once there is one, some definer has
    // to match: an object defined only as "Arm" fails a test for "Head" with either flag.
    if (definers.empty()) return !mustHaveTagDefiner;
    for (const TagDefiner* definer : definers)
        if (definer->Tag() == tag) return true;
    return false;
}

} // namespace kestrun
