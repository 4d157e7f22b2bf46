/*
 * Asks the physics engine which colliders touch a sphere and brings the potential store in line
 * with the answer. Each query first drops the entries whose collider is no longer reported, then
 * adds newly reported ones. currentDetectedSet_ is a sorted list without duplicates, and taken_
 * holds one flag per element, so both must be rebuilt together.
 */
#include "framework/detection/queries/overlap_sphere_detection.h"

#include <algorithm>
#include <span>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/physics.h"

namespace kestrun {

void OverlapSphereDetection::OnBegin() {
    const size_t size = static_cast<size_t>(std::max(bufferSize_, 0));
    overlapColliders_.assign(size, nullptr);
    currentDetectedSet_.reserve(size);
    taken_.reserve(size);
}

// True for a collider that is in the sorted list and has not been taken yet.
bool OverlapSphereDetection::Reported(const engine::Collider* collider) const {
    auto at = std::lower_bound(currentDetectedSet_.begin(), currentDetectedSet_.end(), collider);
    return at != currentDetectedSet_.end() && *at == collider && !taken_[static_cast<size_t>(at - currentDetectedSet_.begin())];
}

void OverlapSphereDetection::Take(const engine::Collider* collider) {
    auto at = std::lower_bound(currentDetectedSet_.begin(), currentDetectedSet_.end(), collider);
    if (at != currentDetectedSet_.end() && *at == collider) taken_[static_cast<size_t>(at - currentDetectedSet_.begin())] = 1;
}

void OverlapSphereDetection::OnRequirePotentialDetected() {
    const int count = engine::Physics::OverlapSphereNonAlloc(transform()->position(), radius_,
                                                             std::span(overlapColliders_), layer_);
    const auto reported = std::span(overlapColliders_).first(static_cast<size_t>(count));
    currentDetectedSet_.assign(reported.begin(), reported.end());
    std::sort(currentDetectedSet_.begin(), currentDetectedSet_.end());
    currentDetectedSet_.erase(std::unique(currentDetectedSet_.begin(), currentDetectedSet_.end()), currentDetectedSet_.end());
    taken_.assign(currentDetectedSet_.size(), 0);

    exitedSet_.clear();
    // A kept entry is only marked as taken, not rebuilt, so its DetectionPoint stays that of its
    // entry.
    for (const auto& [object, args] : PotentialDetected()) {
        engine::Collider* collider = args.OtherCollider.get();
        if (collider != nullptr && Reported(collider))
            Take(collider);
        else
            exitedSet_.push_back(args);
    }
    // Done after the loop because TryLocalExit erases from the store being walked.
    for (const DetectionArgs& args : exitedSet_) TryLocalExit(args);
    exitedSet_.clear();

    // Follows the order of the query, not of the sorted addresses. If C, A, C is reported and A is
    // already stored, C enters once and the second C is skipped as taken.
    for (engine::Collider* collider : reported) {
        if (!Reported(collider)) continue;
        Take(collider);
        if (PotentialDetected().Contains(collider->sceneObject())) continue;
        TryLocalEnter(DetectionArgs::FromCollider(collider));
    }
}

void OverlapSphereDetection::Describe(engine::TypeBuilder<OverlapSphereDetection>& t) {
    using engine::FieldAccess;
    t.Base<DetectionComponent>()
        .Field<&OverlapSphereDetection::layer_>("_layer", FieldAccess::Private)
        .Field<&OverlapSphereDetection::radius_>("_radius", FieldAccess::Private)
        .Field<&OverlapSphereDetection::bufferSize_>("_bufferSize", FieldAccess::Private);
}

} // namespace kestrun
