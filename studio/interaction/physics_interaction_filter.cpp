/*
 * Decides whether a contact counts, from the settings on the filter and the tag and group of the
 * other object. Initialize must run first, since it settles conflicting options and stores the tag
 * that Passes compares with. ApplyFilter then asks Passes and, on success alone, records the
 * trigger and advances the count that Passes checks next time.
 */
#include "studio/interaction/physics_interaction_filter.h"

#include <algorithm>

#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "studio/extensions/scene_object_extensions.h"

namespace velmor {

namespace {

const PhysicsInteractionGroup* GroupOf(const engine::SceneObject& object) {
    // The cast only serves to call GetComponent on a const object; the result is handed out as
    // const.
    return const_cast<engine::SceneObject&>(object).GetComponent<PhysicsInteractionGroup>();
}

} // namespace

void PhysicsInteractionGroup::Describe(engine::TypeBuilder<PhysicsInteractionGroup>& t) {
    t.Base<engine::Component>().Field<&PhysicsInteractionGroup::GroupName>("GroupName");
}

void PhysicsInteractionFilter::Initialize() {
    if (hasGroup) {
        // Publishes this filter's group on its own object, so that filters on other objects can
        // match it.
        SceneObjectExtensions::GetOrAddComponent<PhysicsInteractionGroup>(*sceneObject())->GroupName = groupName;
        onlySameTag = false;
    }
    // The tag is read once, so a later change of the object's tag is not noticed by onlySameTag.
    selfTag_ = sceneObject()->tag();
    // triggerOnce overrides both count settings, whatever was entered for them.
    if (triggerOnce) {
        triggerInfiniteTimes = false;
        maxTriggerCount = 1;
    }
}

bool PhysicsInteractionFilter::Passes(const engine::SceneObject& other) const {
    // With a limit of 2, counts 0 and 1 may pass and the third contact is refused.
    if (!triggerInfiniteTimes && triggerCount_ >= maxTriggerCount) return false;
    const PhysicsInteractionGroup* group = GroupOf(other);
    // The order of the checks sets their precedence: the same-group rule and then the player rule
    // each give the final answer, and nothing below them is consulted.
    if (hasGroup && onlySameGroup) return group != nullptr && group->GroupName == groupName;
    if (onlyPlayer) return other.CompareTag(PlayerTag);
    // Unlike those above, a matching tag is not enough here: the group checks still follow.
    if (onlySameTag && !other.CompareTag(selfTag_)) return false;
    // An object without a group component fails, and an empty list lets nothing through.
    if (multipleSpesificGroup)
        return group != nullptr && std::find(spesificGroupList.begin(), spesificGroupList.end(), group->GroupName) !=
                                       spesificGroupList.end();
    if (spesificGroup.empty()) return true;
    return group != nullptr && group->GroupName == spesificGroup;
}

bool PhysicsInteractionFilter::ApplyFilter(const engine::SceneObject& other) {
    if (!Passes(other)) return false;
    isTriggered = true;
    ++triggerCount_;
    return true;
}

// With groups A and B found in that order, a current value of A becomes B, and B becomes A.
void PhysicsInteractionFilter::GetSpesificGroupNameInScene() {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        if (!scene->isLoaded()) continue;
        for (engine::SceneObject* root : scene->GetRootGameObjects()) {
            for (PhysicsInteractionGroup* group : root->GetComponentsInChildren<PhysicsInteractionGroup>(true)) {
                if (group->GroupName == spesificGroup) continue;
                spesificGroup = group->GroupName;
                return;
            }
        }
    }
}

void PhysicsInteractionFilter::Describe(engine::TypeBuilder<PhysicsInteractionFilter>& t) {
    t.Base<engine::Component>()
        .Field<&PhysicsInteractionFilter::triggerOnce>("triggerOnce")
        .Field<&PhysicsInteractionFilter::triggerInfiniteTimes>("triggerInfiniteTimes")
        .Field<&PhysicsInteractionFilter::maxTriggerCount>("maxTriggerCount")
        .Field<&PhysicsInteractionFilter::hasGroup>("hasGroup")
        .Field<&PhysicsInteractionFilter::groupName>("groupName")
        .Field<&PhysicsInteractionFilter::onlySameGroup>("onlySameGroup")
        .Field<&PhysicsInteractionFilter::multipleSpesificGroup>("multipleSpesificGroup")
        .Field<&PhysicsInteractionFilter::spesificGroup>("spesificGroup")
        .Field<&PhysicsInteractionFilter::spesificGroupList>("spesificGroupList")
        .Field<&PhysicsInteractionFilter::onlyPlayer>("onlyPlayer")
        .Field<&PhysicsInteractionFilter::onlySameTag>("onlySameTag")
        .Field<&PhysicsInteractionFilter::isTriggered>("isTriggered");
}

} // namespace velmor
