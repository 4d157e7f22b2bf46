#pragma once
// Collecting tagged objects from a hierarchy and testing trigger colliders
// by tag:
//
//   std::vector<Hand*> hands;
//   KDetectionUtil::FillComponentListByTags(rig, "Hand", hands);   // appends, never clears
//   engine::Transform* root = nullptr;
//   if (KDetectionUtil::CheckIsAppropriateTrigger(other, "Hurtbox", "Player", root)) Hurt(root);
//
// The walks visit the parent's own object, then its active descendants,
// depth first. The component walk asks the object's TagContainer and then
// its TagDefiner components; the scene-object walk asks any tag container
// and then any tag definer. Tags compare exactly.

#include <string>
#include <vector>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"

namespace kestrun {

struct KDetectionUtil final {
    KDetectionUtil() = delete;

    // Whether object counts for the component walk.
    static bool CountsForComponentWalk(const engine::SceneObject& object, const std::string& tag);
    static std::vector<engine::SceneObject*> Walk(engine::Transform* parent);

    template <class T>
    static void FillComponentListByTags(engine::Transform* parent, const std::string& tag, std::vector<T*>& components) {
        for (engine::SceneObject* object : Walk(parent)) {
            if (!CountsForComponentWalk(*object, tag)) continue;
            if (T* component = object->GetComponent<T>()) components.push_back(component);
        }
    }
    static void FillSceneObjectListByTags(engine::Transform* parent, const std::string& tag,
                                          std::vector<engine::SceneObject*>& objects);
    static bool CheckIsAppropriateTrigger(const engine::Collider* other, const std::string& colliderGOTag,
                                          const std::string& mustExistTagOnRoot, engine::Transform*& root);
    static bool CheckTagDefiners(const engine::SceneObject* go, const std::string& tag, bool mustHaveTagDefiner);
};

} // namespace kestrun
