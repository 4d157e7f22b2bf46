/*
 * Compares the colliders of a view's last fan with the detector's current entries and reports the
 * difference as exits and entries. OnBegin makes the view keep its collider set, which each pass
 * then reads and consumes.
 */
#include "framework/detection/queries/visual_field_of_view_detection.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"
#include "framework/detection/queries/visual_field_of_view.h"

namespace kestrun {

void VisualFieldOfViewDetection::SetVisualFieldOfView(VisualFieldOfView* view) { visualFieldOfView_ = view; }

void VisualFieldOfViewDetection::OnBegin() {
    if (!visualFieldOfView_) {
        engine::Debug::LogError("VisualFieldOfViewDetection: no VisualFieldOfView to read", this);
        return;
    }
    // Asked for before the view begins, because BeginIfNot creates the set only if this wish is
    // already stored.
    visualFieldOfView_->SetKeepHashSetOfObstacles(true);
    if (controlVisualFieldOfViewStartAndStops_) visualFieldOfView_->BeginIfNot();
}

void VisualFieldOfViewDetection::OnStop() {
    if (visualFieldOfView_ && controlVisualFieldOfViewStartAndStops_) visualFieldOfView_->StopIfNot();
}

void VisualFieldOfViewDetection::OnRequirePotentialDetected() {
    if (!visualFieldOfView_) return;
    std::vector<engine::Collider*>* seen = visualFieldOfView_->DetectedObstacleColliders();
    if (seen == nullptr) return;
    exitedVisualSet_.clear();
    for (const auto& [object, args] : PotentialDetected()) {
        engine::Collider* collider = args.OtherCollider.get();
        auto at = std::find(seen->begin(), seen->end(), collider);
        // Erasing works on the view's own set, so after the loop it holds just the colliders that
        // matched no entry.
        if (collider != nullptr && at != seen->end())
            seen->erase(at);
        else
            exitedVisualSet_.push_back(args);
    }
    // Exits wait until the loop is over, so the entries are not changed while being iterated.
    for (const DetectionArgs& args : exitedVisualSet_) TryLocalExit(args);
    exitedVisualSet_.clear();
    for (engine::Collider* collider : *seen) {
        // Entries are per scene object, so a second collider of an object already entered is
        // skipped.
        if (collider == nullptr || PotentialDetected().Contains(collider->sceneObject())) continue;
        TryLocalEnter(DetectionArgs::FromCollider(collider));
    }
}

void VisualFieldOfViewDetection::Describe(engine::TypeBuilder<VisualFieldOfViewDetection>& t) {
    using engine::FieldAccess;
    t.Base<DetectionComponent>()
        .Field<&VisualFieldOfViewDetection::visualFieldOfView_>("_visualFieldOfView", FieldAccess::Private)
        .Field<&VisualFieldOfViewDetection::controlVisualFieldOfViewStartAndStops_>(
            "_controlVisualFieldOfViewStartAndStops", FieldAccess::Private);
}

} // namespace kestrun
