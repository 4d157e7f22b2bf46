#pragma once
// Retrieves a clone and places it: under parent (keeping its world
// placement), then at the given local position, rotation and scale, each
// left as it is when not given. Activation is the membership's business.

#include <optional>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"

namespace kestrun {

class KPoolHelpers {
public:
    KPoolHelpers() = delete;

    static engine::SceneObject* CreateObject(ISceneObjectPoolKeeper* poolKeeper, engine::SceneObject* sceneObject,
                                             engine::Transform* parent,
                                             std::optional<engine::Vector3> localPos = std::nullopt,
                                             std::optional<engine::Quaternion> localRot = std::nullopt,
                                             std::optional<engine::Vector3> localScale = std::nullopt);
};

} // namespace kestrun
