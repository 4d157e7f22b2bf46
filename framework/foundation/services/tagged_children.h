#pragma once
// The tagged-children walks that authoring fills use: the object and its
// active descendants, depth first, whose tag container holds the tag or,
// failing that, which carry a tag definer with that tag. They append and
// never clear. The detection layer offers the same walks as its own.

#include <string_view>
#include <vector>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"

namespace kestrun {

class TaggedChildren {
public:
    TaggedChildren() = delete;

    static bool CarriesTag(const engine::SceneObject& sceneObject, std::string_view tag);
    static std::vector<engine::SceneObject*> Walk(engine::Transform* transform);

    static void FillSceneObjectListByTags(engine::Transform* transform, std::string_view tag,
                                          std::vector<engine::SceneObject*>& list);

    template <class T, class Holder>
    static void FillComponentListByTags(engine::Transform* transform, std::string_view tag, std::vector<Holder>& list) {
        for (engine::SceneObject* object : Walk(transform)) {
            if (!CarriesTag(*object, tag)) continue;
            if (T* component = object->GetComponent<T>()) list.push_back(Holder(component));
        }
    }
};

} // namespace kestrun
