#pragma once
// One potential detection of a query detector, and the record of one owner
// in multiple mode:
//
//   component->onMasterEnter.Subscribe([](const DetectionArgs& e) { Alert(e.OtherMain); });
//
// The collider is a weak handle, so the books can tell a destroyed collider
// from a live one; the scene object is only a key and is never followed
// once stored.

#include <utility>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "framework/foundation/base/main_behaviour_interface.h"

namespace kestrun {

class IColliderOwner;

struct DetectionArgs {
    engine::SceneObject* OtherSceneObject = nullptr;
    engine::Vector3 DetectionPoint{};
    bool HasCollider = false;
    engine::Ref<engine::Collider> OtherCollider;
    bool HasMain = false;
    IMainBehaviour* OtherMain = nullptr;
    bool HasColliderOwnerPointer = false;
    IColliderOwner* ColliderOwnerPointer = nullptr;

    // The entry of collider as the queries build it: its object, its
    // position and what its owner pointer says.
    static DetectionArgs FromCollider(engine::Collider* collider);
};

// The colliders of one owner that pass, in the order they were recorded.
struct MultipleDetection {
    std::vector<std::pair<engine::Collider*, DetectionArgs>> DetectionArgMap;

    DetectionArgs* Find(const engine::Collider* collider);
    bool Remove(const engine::Collider* collider);
};

} // namespace kestrun
