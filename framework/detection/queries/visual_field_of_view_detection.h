#pragma once
// The query detector that reports what its field of view saw in its last
// fan:
//
//   auto* seen = guard->AddComponent<VisualFieldOfViewDetection>();
//   seen->SetVisualFieldOfView(view);   // begun and stopped with the detector
//   seen->BeginIfNot();
//
// The fan runs after all frame updates, so a pass sees the previous frame's
// fan. The detector takes the colliders it already knows out of the fan's
// set; what remains there is new to it until the next fan.

#include <vector>

#include "framework/detection/queries/detection_component.h"

namespace kestrun {

class VisualFieldOfView;

class VisualFieldOfViewDetection : public DetectionComponent {
public:
    void SetVisualFieldOfView(VisualFieldOfView* view);
    void SetControlVisualFieldOfViewStartAndStops(bool control) { controlVisualFieldOfViewStartAndStops_ = control; }

    static void Describe(engine::TypeBuilder<VisualFieldOfViewDetection>& t);

protected:
    const char* DetectionClassType() const override { return "VisualFieldOfViewDetection"; }
    void OnRequirePotentialDetected() override;
    void OnBegin() override;
    void OnStop() override;

private:
    engine::Ref<VisualFieldOfView> visualFieldOfView_;
    bool controlVisualFieldOfViewStartAndStops_ = true;
    std::vector<DetectionArgs> exitedVisualSet_;
};

} // namespace kestrun
