#pragma once
// A test that every potential detection of a query detector must pass:
//
//   component->AddFilter(angleFilter);   // shared assets, applied in list order
//
// Filters are shared content: one asset may serve many components, and it
// keeps one cache (tag set, hit buffer) for all of them.

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"
#include "framework/detection/queries/detection_args.h"

namespace kestrun {

class DetectionComponent;

class ContinuousDetectionFilter : public engine::DataAsset {
public:
    virtual bool Filter(DetectionComponent* component, const DetectionArgs& args) = 0;
    // Debug drawing; nothing in the base.
    virtual void DrawFilterGizmos(DetectionComponent* component, const DetectionArgs& args);

    static void Describe(engine::TypeBuilder<ContinuousDetectionFilter>& t) { t.Base<engine::DataAsset>(); }
};

} // namespace kestrun
