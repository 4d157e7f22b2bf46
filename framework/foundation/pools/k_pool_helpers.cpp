#include "framework/foundation/pools/k_pool_helpers.h"

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

engine::SceneObject* KPoolHelpers::CreateObject(ISceneObjectPoolKeeper* poolKeeper, engine::SceneObject* sceneObject,
                                                engine::Transform* parent, std::optional<engine::Vector3> localPos,
                                                std::optional<engine::Quaternion> localRot,
                                                std::optional<engine::Vector3> localScale) {
    if (poolKeeper == nullptr) {
        engine::Debug::LogError("KPoolHelpers.CreateObject: no pool keeper, returning null", sceneObject);
        return nullptr;
    }
    engine::SceneObject* clone = poolKeeper->Retrieve(sceneObject);
    if (clone == nullptr) return nullptr;
    engine::Transform* placed = clone->transform();
    placed->SetParent(parent, true);
    if (localPos) placed->SetLocalPosition(*localPos);
    if (localRot) placed->SetLocalRotation(*localRot);
    if (localScale) placed->SetLocalScale(*localScale);
    return clone;
}

} // namespace kestrun
