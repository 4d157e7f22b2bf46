/*
 * Builds the entry for one collider and keeps the small list of passing colliders that belong to
 * one owner.
 */
#include "framework/detection/queries/detection_args.h"

#include <algorithm>

#include "framework/detection/ownership/collider_owner.h"
#include "framework/detection/queries/continuous_detection_filter.h"

namespace kestrun {

// The collider must not be null. Without an owner pointer on its object, the main and pointer
// fields keep their defaults, so HasMain stays false.
DetectionArgs DetectionArgs::FromCollider(engine::Collider* collider) {
    DetectionArgs args;
    args.OtherSceneObject = collider->sceneObject();
    args.DetectionPoint = collider->transform()->position();
    args.HasCollider = true;
    args.OtherCollider = collider;
    if (auto* pointer = collider->sceneObject()->GetComponent<IColliderOwner>()) {
        args.HasColliderOwnerPointer = true;
        args.ColliderOwnerPointer = pointer;
        args.HasMain = pointer->OwnerIsMainBehaviour();
        args.OtherMain = pointer->Owner();
    }
    return args;
}

// The result points into the vector, so adding or removing an entry may invalidate it.
DetectionArgs* MultipleDetection::Find(const engine::Collider* collider) {
    for (auto& [c, args] : DetectionArgMap)
        if (c == collider) return &args;
    return nullptr;
}

bool MultipleDetection::Remove(const engine::Collider* collider) {
    auto at = std::find_if(DetectionArgMap.begin(), DetectionArgMap.end(),
                           [&](const auto& entry) { return entry.first == collider; });
    if (at == DetectionArgMap.end()) return false;
    // Erasing keeps the order of the rest, which ResetOnStop relies on when it takes the last
    // entry.
    DetectionArgMap.erase(at);
    return true;
}

void ContinuousDetectionFilter::DrawFilterGizmos(DetectionComponent* component, const DetectionArgs& args) {
    (void)component;
    (void)args;
}

} // namespace kestrun
