#pragma once
// The continuous filters of the query detectors:
//
//   auto* inFront = engine::DataAsset::Create<AngleFilterCDF>();   // within 45 degrees of forward
//   auto* unblocked = engine::DataAsset::Create<RayBlockFilterCDF>();
//   unblocked->Configure(wallMask, 10.0f, 8, "Wall", false);
//   sphere->AddFilter(inFront);
//   sphere->AddFilter(unblocked);
//
// Each asset builds its cache (tag set, hit buffer) once, on its first call,
// and shares it among every component that uses it.

#include <string>
#include <vector>

#include "engine/core/containers/ordered_set.h"
#include "engine/physics/raycast_hit.h"
#include "framework/detection/queries/continuous_detection_filter.h"
#include "framework/foundation/services/generic_key.h"

namespace kestrun {

// Passes an object within _angle degrees of the component's forward axis
// (with _inverse, beyond it). An angle equal to _angle fails both ways
// (equal as KDetectionMath measures it).
class AngleFilterCDF : public ContinuousDetectionFilter {
public:
    bool Filter(DetectionComponent* component, const DetectionArgs& args) override;
    void Configure(float angle, bool inverse) {
        angle_ = angle;
        inverse_ = inverse;
    }

    static void Describe(engine::TypeBuilder<AngleFilterCDF>& t);

private:
    float angle_ = 45.0f;
    float gizmoRange_ = 40.0f;
    bool inverse_ = false;
};

// Passes an object whose nearest ray hit, from the component toward it, is
// not tagged as a blocker.
class RayBlockFilterCDF : public ContinuousDetectionFilter {
public:
    bool Filter(DetectionComponent* component, const DetectionArgs& args) override;
    void Configure(int layer, float maxDistance, int bufferSize, std::string blockerTag, bool hitCountZeroMeansNoBlock) {
        layer_ = layer;
        maxDistance_ = maxDistance;
        bufferSize_ = bufferSize;
        blockerTag_ = std::move(blockerTag);
        hitCountZeroMeansNoBlock_ = hitCountZeroMeansNoBlock;
    }

    static void Describe(engine::TypeBuilder<RayBlockFilterCDF>& t);

private:
    int layer_ = 0;
    float maxDistance_ = 10.0f;
    int bufferSize_ = 0;
    std::string blockerTag_;
    bool hitCountZeroMeansNoBlock_ = false;
    std::vector<engine::RaycastHit> hits_;
    bool allocated_ = false;
};

// Passes a collider whose engine tag is the id of one of the keys.
class ColliderTagFilterCDF : public ContinuousDetectionFilter {
public:
    bool Filter(DetectionComponent* component, const DetectionArgs& args) override;
    std::vector<engine::Ref<GenericKey>>& allowedTagKeys() { return allowedTagKeys_; }

    static void Describe(engine::TypeBuilder<ColliderTagFilterCDF>& t);

private:
    std::vector<engine::Ref<GenericKey>> allowedTagKeys_;
    engine::OrderedSet<std::string> tagSet_;
    bool built_ = false;
};

// Passes an entry with a main whose tags hold every key's id.
class MainTagFilterCDF : public ContinuousDetectionFilter {
public:
    bool Filter(DetectionComponent* component, const DetectionArgs& args) override;
    std::vector<engine::Ref<GenericKey>>& mustSubsetKeys() { return mustSubsetKeys_; }

    static void Describe(engine::TypeBuilder<MainTagFilterCDF>& t);

private:
    std::vector<engine::Ref<GenericKey>> mustSubsetKeys_;
    std::vector<std::string> tags_;
    bool built_ = false;
};

} // namespace kestrun
