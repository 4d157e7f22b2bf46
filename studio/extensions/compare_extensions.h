#pragma once
// Three-way comparisons by world height, for sorting; empty entries first.

#include "engine/core/objects/component.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"

namespace velmor {

class CompareExtensions {
public:
    CompareExtensions() = delete;

    static int CompareTransformsByYPosition(const engine::Transform* a, const engine::Transform* b);
    static int CompareSceneobjectsByYPosition(const engine::SceneObject* a, const engine::SceneObject* b);
    static int CompareComponentsByYPosition(const engine::Component* a, const engine::Component* b);
};

} // namespace velmor
