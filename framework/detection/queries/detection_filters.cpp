/*
 * Decides, one entry at a time, whether a potential detection may be confirmed: by angle, by what
 * a ray meets first, by collider tag or by the tags of the main. The two geometric filters measure
 * from the component's transform to TargetPosition. The ray and tag filters prepare their buffer
 * or tag list on the first call and set a flag, so later changes to the settings behind it are not
 * picked up.
 */
#include "framework/detection/queries/detection_filters.h"

#include <cmath>
#include <span>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/physics.h"
#include "framework/detection/detection_math.h"
#include "framework/detection/queries/detection_component.h"

namespace kestrun {
namespace {

engine::Vector3 TargetPosition(const DetectionArgs& args) {
    // The entry's collider stands for its object while it lives.
    const engine::Collider* collider = args.OtherCollider.get();
    return collider != nullptr ? collider->sceneObject()->transform()->position() : args.DetectionPoint;
}

} // namespace

// Example with an angle of 45 and a forward of (0, 0, 1): an offset of (1, 0, 2) lies about 27
// degrees off and passes, while (2, 0, 1) lies about 63 degrees off and passes only with inverse_.
bool AngleFilterCDF::Filter(DetectionComponent* component, const DetectionArgs& args) {
    const engine::Transform* own = component->transform();
    const engine::Vector3 toTarget = TargetPosition(args) - own->position();
    return inverse_ ? KDetectionMath::IsStrictlyAboveAngle(own->forward(), toTarget, angle_)
                    : KDetectionMath::IsStrictlyBelowAngle(own->forward(), toTarget, angle_);
}

void AngleFilterCDF::Describe(engine::TypeBuilder<AngleFilterCDF>& t) {
    using engine::FieldAccess;
    t.Base<ContinuousDetectionFilter>()
        .Field<&AngleFilterCDF::angle_>("_angle", FieldAccess::Private)
        .Field<&AngleFilterCDF::gizmoRange_>("_gizmoRange", FieldAccess::Private)
        .Field<&AngleFilterCDF::inverse_>("_inverse", FieldAccess::Private);
}

bool RayBlockFilterCDF::Filter(DetectionComponent* component, const DetectionArgs& args) {
    if (!allocated_) {
        // A negative size is treated as zero, since the cast to size_t would otherwise ask for a
        // huge buffer.
        hits_.resize(static_cast<size_t>(std::max(bufferSize_, 0)));
        allocated_ = true;
    }
    const engine::Vector3 origin = component->transform()->position();
    const engine::Vector3 direction = engine::Vector3::Normalize(TargetPosition(args) - origin);
    // The ray runs for maxDistance_, not up to the target, so the target itself can be the nearest
    // hit. It then passes unless it carries the blocker tag.
    const int count = engine::Physics::RaycastNonAlloc(engine::Ray(origin, direction), std::span(hits_), maxDistance_,
                                                       layer_);
    if (count == 0) return hitCountZeroMeansNoBlock_;
    // The nearest hit is searched for, so the order of the buffer does not matter. With a blocker
    // at 6 and an untagged crate at 3 the crate decides and the entry passes; with the blocker at
    // 2 it fails.
    const engine::RaycastHit* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = hits_[static_cast<size_t>(i)];
        if (!hit.collider) continue;
        const float distance = engine::Vector3::Distance(origin, hit.point);
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = &hit;
            nearestDistance = distance;
        }
    }
    // Hits were reported but none has a collider left. This fails whatever
    // hitCountZeroMeansNoBlock_ says, as that setting covers only a count of zero.
    if (nearest == nullptr) return false;
    return !nearest->collider->sceneObject()->CompareTag(blockerTag_);
}

void RayBlockFilterCDF::Describe(engine::TypeBuilder<RayBlockFilterCDF>& t) {
    using engine::FieldAccess;
    t.Base<ContinuousDetectionFilter>()
        .Field<&RayBlockFilterCDF::layer_>("_layer", FieldAccess::Private)
        .Field<&RayBlockFilterCDF::maxDistance_>("_maxDistance", FieldAccess::Private)
        .Field<&RayBlockFilterCDF::bufferSize_>("_bufferSize", FieldAccess::Private)
        .Field<&RayBlockFilterCDF::blockerTag_>("_blockerTag", FieldAccess::Private)
        .Field<&RayBlockFilterCDF::hitCountZeroMeansNoBlock_>("_hitCountZeroMeansNoBlock", FieldAccess::Private);
}

bool ColliderTagFilterCDF::Filter(DetectionComponent* component, const DetectionArgs& args) {
    (void)component;
    if (!built_) {
        for (const auto& key : allowedTagKeys_)
            if (key) tagSet_.Insert(key->ID());
        built_ = true;
    }
    const engine::Collider* collider = args.OtherCollider.get();
    // An entry whose collider is gone fails, and with no keys nothing passes.
    return collider != nullptr && tagSet_.Contains(collider->sceneObject()->tag());
}

void ColliderTagFilterCDF::Describe(engine::TypeBuilder<ColliderTagFilterCDF>& t) {
    t.Base<ContinuousDetectionFilter>().Field<&ColliderTagFilterCDF::allowedTagKeys_>("_allowedTagKeys",
                                                                                      engine::FieldAccess::Private);
}

bool MainTagFilterCDF::Filter(DetectionComponent* component, const DetectionArgs& args) {
    (void)component;
    if (!built_) {
        for (const auto& key : mustSubsetKeys_)
            if (key) tags_.push_back(key->ID());
        built_ = true;
    }
    if (args.OtherMain == nullptr) return false;
    const auto& mainTags = args.OtherMain->Tags();
    // All tags are required: for keys A and B, a main with A and C fails at B. With no keys, every
    // entry that has a main passes.
    for (const auto& tag : tags_)
        if (!mainTags.Contains(tag)) return false;
    return true;
}

void MainTagFilterCDF::Describe(engine::TypeBuilder<MainTagFilterCDF>& t) {
    t.Base<ContinuousDetectionFilter>().Field<&MainTagFilterCDF::mustSubsetKeys_>("_mustSubsetKeys",
                                                                                  engine::FieldAccess::Private);
}

} // namespace kestrun
