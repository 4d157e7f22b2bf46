/*
 * Passes a zone's enter and exit events on to the objects that cause them. Start finds the
 * detector and the collider on the zone's own object and subscribes to the detector's plain
 * events. Each event is then checked against the allowed tags and forwarded to the inverse
 * detector on the other object, if it has one.
 */
#include "framework/detection/triggers/trigger_detector_inverse_notifier.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/detection/triggers/trigger_detector.h"

namespace kestrun {

void TriggerDetectorInverseNotifier::Start() {
    // A second run would subscribe the handlers twice.
    if (isInitialized_) return;
    triggerDetector_ = sceneObject()->GetComponent<TriggerDetector>();
    collider_ = sceneObject()->GetComponent<engine::Collider>();
    // The tags are copied once, so a tag added to allowedTagList after Start has no effect.
    for (const auto& tag : allowedTagList_) allowedTagSet_.Insert(tag);
    // Set before the detector check, so a Start that found no detector is not tried again.
    isInitialized_ = true;
    if (!triggerDetector_) {
        engine::Debug::LogError("TriggerDetectorInverseNotifier: no TriggerDetector on the zone", this);
        return;
    }
    triggerDetector_->SubscribeOnTriggerEnter({this, &TriggerDetectorInverseNotifier::OnZoneEnter});
    triggerDetector_->SubscribeOnTriggerExit({this, &TriggerDetectorInverseNotifier::OnZoneExit});
}

void TriggerDetectorInverseNotifier::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (!triggerDetector_) return;
    triggerDetector_->UnsubscribeOnTriggerEnter({this, &TriggerDetectorInverseNotifier::OnZoneEnter});
    triggerDetector_->UnsubscribeOnTriggerExit({this, &TriggerDetectorInverseNotifier::OnZoneExit});
}

void TriggerDetectorInverseNotifier::OnZoneEnter(engine::Collider* other) {
    // The null test must come first, because the tag is read through the collider.
    if (other == nullptr || !allowedTagSet_.Contains(other->sceneObject()->tag())) return;
    if (auto* inverse = other->sceneObject()->GetComponent<TriggerDetectorInverse>()) inverse->NotifyEnter(collider_.get());
}

void TriggerDetectorInverseNotifier::OnZoneExit(engine::Collider* other) {
    if (other == nullptr || !allowedTagSet_.Contains(other->sceneObject()->tag())) return;
    if (auto* inverse = other->sceneObject()->GetComponent<TriggerDetectorInverse>()) inverse->NotifyExit(collider_.get());
}

void TriggerDetectorInverseNotifier::Describe(engine::TypeBuilder<TriggerDetectorInverseNotifier>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&TriggerDetectorInverseNotifier::allowedTagList_>("_allowedTagList", FieldAccess::Private)
        .Field<&TriggerDetectorInverseNotifier::triggerDetector_>("_triggerDetector", FieldAccess::Private);
}

} // namespace kestrun
