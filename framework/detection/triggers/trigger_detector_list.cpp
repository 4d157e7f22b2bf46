/*
 * Keeps the set of root objects inside a trigger, with the colliders each has there, and raises
 * events as that set changes. InitializeIfNot must run before BeginIfNot, since it finds the
 * detector and builds the tag set. While running, each report passes Accept, then updates
 * detectionDictionary_ and detectedObjects_. The first holds colliders per object, the second
 * entry order, from which the focus is taken.
 */
#include "framework/detection/triggers/trigger_detector_list.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"
#include "framework/detection/ownership/collider_handler_interface.h"
#include "framework/detection/ownership/k_collider_extension.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/detection/triggers/trigger_detector_list_filter.h"
#include "framework/foundation/events/scene_object_events.h"

namespace kestrun {

BaseTriggerDetector* TriggerDetectorList::TriggerDetector() const { return triggerDetector_.get(); }

// Call it before InitializeIfNot, which starts the detector and looks for one on its own object
// only when none is set.
void TriggerDetectorList::SetTriggerDetector(BaseTriggerDetector* detector) { triggerDetector_ = detector; }

void TriggerDetectorList::AddExtraFilter(TriggerDetectorListFilter* filter) { extraFilters_.emplace_back(filter); }

void TriggerDetectorList::InitializeIfNot() {
    if (isInitialized_) return;
    if (!triggerDetector_) triggerDetector_ = sceneObject()->GetComponent<BaseTriggerDetector>();
    if (triggerDetector_) {
        // Started early so that Collider() is known when SwitchCollider needs it just below.
        triggerDetector_->Start();
    } else {
        engine::Debug::LogError("TriggerDetectorList: no trigger detector to listen to", this);
    }
    if (handlesCollider_) SwitchCollider(false);
    allowedTagSet_.Clear();
    // The set is filled once; later changes to allowedTagList are not seen, because the guard
    // above returns.
    for (const auto& tag : allowedTagList_) allowedTagSet_.Insert(tag);
    isInitialized_ = true;
}

void TriggerDetectorList::BeginIfNot(const std::vector<engine::SceneObject*>* ignored) {
    if (isRunning_) return;
    // The ignored objects belong to one run: each start replaces them, and null means none.
    ignoredSceneObjects_.Clear();
    if (ignored != nullptr)
        for (engine::SceneObject* object : *ignored) ignoredSceneObjects_.Insert(object);
    // Subscribed before the collider is switched on, so that the entries this causes are heard.
    if (triggerDetector_) {
        triggerDetector_->SubscribeOnTriggerEnter({this, &TriggerDetectorList::OnTriggerEntered});
        triggerDetector_->SubscribeOnTriggerExit({this, &TriggerDetectorList::OnTriggerExited});
    }
    if (handlesCollider_) SwitchCollider(true);
    isRunning_ = true;
}

void TriggerDetectorList::StopIfNot() {
    if (!isRunning_) return;
    if (handlesCollider_) SwitchCollider(false);
    focusedObject_ = nullptr;
    hasFocusedObject_ = false;
    detectedObjects_.clear();
    detectionDictionary_.Clear();
    if (triggerDetector_) {
        triggerDetector_->UnsubscribeOnTriggerEnter({this, &TriggerDetectorList::OnTriggerEntered});
        triggerDetector_->UnsubscribeOnTriggerExit({this, &TriggerDetectorList::OnTriggerExited});
    }
    // Cleared before onStop, so a handler of onStop can call BeginIfNot and really start a new
    // run.
    isRunning_ = false;
    onStop.Invoke();
}

bool TriggerDetectorList::EvaluateTags(const engine::Collider* collider) const {
    // An empty set lets every tag through. The tag is that of the collider's own object, not of
    // the root.
    return allowedTagSet_.empty() || allowedTagSet_.Contains(collider->sceneObject()->tag());
}

void TriggerDetectorList::SwitchCollider(bool on) const {
    engine::Collider* collider = triggerDetector_ ? triggerDetector_->Collider() : nullptr;
    // A detector may have no collider, as ParticleTriggerDetector does; then there is nothing to
    // switch.
    if (collider != nullptr) collider->SetEnabled(on);
}

// Entries and exits share this test. A non-null result promises that the root has
// SceneObjectEvents, and both callers use that component without checking.
engine::SceneObject* TriggerDetectorList::Accept(engine::Collider* collider) const {
    if (collider == nullptr || !EvaluateTags(collider)) return nullptr;
    engine::Transform* root = KColliderExtension::GetPointedRootTransform(collider);
    engine::SceneObject* object = root->sceneObject();
    auto* events = object->GetComponent<SceneObjectEvents>();
    // Filters run before the ignored set is consulted, so they are also asked about ignored
    // objects. Empty filter slots are skipped.
    for (const auto& filter : extraFilters_)
        if (filter && !filter->Evaluate(collider, root)) return nullptr;
    if (ignoredSceneObjects_.Contains(object)) return nullptr;
    // Tested last, so the error is logged only for objects that everything else let through.
    if (events == nullptr) {
        engine::Debug::LogError("Tag check passed but object doesn't have sceneobject events", root);
        return nullptr;
    }
    return object;
}

void TriggerDetectorList::OnTriggerEntered(engine::Collider* collider) {
    engine::SceneObject* object = Accept(collider);
    if (object == nullptr) return;
    auto* events = object->GetComponent<SceneObjectEvents>();
    events->onDestroy.Subscribe({this, &TriggerDetectorList::OnEnteredObjectDestroyedOrDisabled});
    events->onDisable.Subscribe({this, &TriggerDetectorList::OnEnteredObjectDestroyedOrDisabled});
    if (auto* handler = collider->sceneObject()->GetComponent<IColliderHandler>())
        handler->SubscribeOnDisableColliders({this, &TriggerDetectorList::OnCollidersDisabled});
    // With two colliders of one object, the first report adds the object and raises onUniqueEnter;
    // the second finds the key and only adds its collider.
    if (!detectionDictionary_.Contains(object)) {
        detectedObjects_.push_back(object);
        // The first object inside takes the focus; later ones wait in entry order.
        if (detectedObjects_.size() == 1) SetFocus(object);
        onUniqueEnter.Invoke(object);
    }
    detectionDictionary_[object].push_back(collider);
    if (detectionDictionary_.size() == 1) onFirstEnter.Invoke();
    onColliderEnterAccepted.Invoke(object, collider);
}

void TriggerDetectorList::OnTriggerExited(engine::Collider* collider) {
    engine::SceneObject* object = Accept(collider);
    if (object == nullptr) return;
    auto* events = object->GetComponent<SceneObjectEvents>();
    events->onDestroy.Unsubscribe({this, &TriggerDetectorList::OnEnteredObjectDestroyedOrDisabled});
    events->onDisable.Unsubscribe({this, &TriggerDetectorList::OnEnteredObjectDestroyedOrDisabled});
    if (auto* handler = collider->sceneObject()->GetComponent<IColliderHandler>())
        handler->UnsubscribeOnDisableColliders({this, &TriggerDetectorList::OnCollidersDisabled});
    if (auto* colliders = detectionDictionary_.Find(object)) {
        auto at = std::find(colliders->begin(), colliders->end(), collider);
        if (at != colliders->end()) colliders->erase(at);
        // The key goes with its last collider, so a present key means the object is still inside.
        // With two colliders, the first exit leaves one and the key stays; the second removes it
        // and leads to onUniqueExit.
        if (colliders->empty()) detectionDictionary_.Erase(object);
    }
    if (!detectionDictionary_.Contains(object)) {
        RemoveDetected(object);
        onUniqueExit.Invoke(object);
    }
    if (detectionDictionary_.empty()) onLastExit.Invoke();
    onColliderExitAccepted.Invoke(object, collider);
}

void TriggerDetectorList::OnEnteredObjectDestroyedOrDisabled(engine::SceneObject* object) {
    auto* found = detectionDictionary_.Find(object);
    // An object that is already gone ends here without events, for instance after StopIfNot
    // cleared the dictionary.
    if (found == nullptr) return;
    // Moved out first, because found points into the dictionary and the erase destroys that entry.
    const std::vector<engine::Collider*> colliders = std::move(*found);
    detectionDictionary_.Erase(object);
    RemoveDetected(object);
    // The order differs from OnTriggerExited: here onLastExit comes first, then one exit per
    // collider, and onUniqueExit last.
    if (detectionDictionary_.empty()) onLastExit.Invoke();
    for (engine::Collider* collider : colliders) onColliderExitAccepted.Invoke(object, collider);
    onUniqueExit.Invoke(object);
}

void TriggerDetectorList::OnCollidersDisabled(IColliderHandler* handler) {
    // A copy: handlers of the exits may change the list.
    const std::vector<engine::Ref<engine::Collider>> colliders = handler->Colliders();
    // Each reference is tested just before use, so one that is empty by then is skipped.
    for (const auto& collider : colliders)
        if (collider) OnTriggerExited(collider.get());
}

void TriggerDetectorList::RemoveDetected(engine::SceneObject* object) {
    auto at = std::find(detectedObjects_.begin(), detectedObjects_.end(), object);
    if (at == detectedObjects_.end()) return;
    const bool wasFocused = hasFocusedObject_ && focusedObject_ == object;
    detectedObjects_.erase(at);
    if (!wasFocused) return;
    // The focus passes to the object that has been inside longest. With A, B and C entered in that
    // order, removing A focuses B, while removing B leaves the focus on A.
    if (!detectedObjects_.empty()) {
        SetFocus(detectedObjects_.front());
        return;
    }
    focusedObject_ = nullptr;
    hasFocusedObject_ = false;
    onFocusedObjectChanged.Invoke(nullptr, true);
}

void TriggerDetectorList::SetFocus(engine::SceneObject* object) {
    // The fields are set before the event, so a handler that reads FocusedObject sees the new
    // object.
    focusedObject_ = object;
    hasFocusedObject_ = true;
    onFocusedObjectChanged.Invoke(object, false);
}

void TriggerDetectorList::Describe(engine::TypeBuilder<TriggerDetectorList>& t) {
    using engine::FieldAccess;
    // The tag list is registered but not the set, which InitializeIfNot derives from it.
    t.Base<engine::Component>()
        .Field<&TriggerDetectorList::identifier_>("_identifier", FieldAccess::Private)
        .Field<&TriggerDetectorList::handlesCollider_>("_handlesCollider", FieldAccess::Private)
        .Field<&TriggerDetectorList::triggerDetector_>("_triggerDetector", FieldAccess::Private)
        .Field<&TriggerDetectorList::allowedTagList_>("_allowedTagList", FieldAccess::Private)
        .Field<&TriggerDetectorList::extraFilters_>("_extraFilters", FieldAccess::Private);
}

} // namespace kestrun
