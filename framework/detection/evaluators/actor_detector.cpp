/*
 * Turns trigger contacts into enter and exit events per actor, in two ways. ActorDetector follows
 * a trigger detector list between OnEnable and OnDisable, mapping each reported object to its
 * actor and asking the filters before recording it. ActorDetectorState follows a single detector
 * while its state is entered, and files colliders under their actor so that several contacts count
 * as one entry. Both take an actor out of their records before raising its exit, and both empty
 * those records without exit events of their own when they are switched off.
 */
#include "framework/detection/evaluators/actor_detector.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/lookups/actor_lookups.h"
#include "framework/detection/ownership/k_collider_extension.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/detection/triggers/trigger_detector_list.h"
#include "framework/foundation/events/scene_object_events.h"
#include "framework/foundation/services/tag_container.h"

namespace kestrun {

void ActorDetector::SetActor(Actor* actor) { actor_ = actor; }

// A live component goes through OnDisable and OnEnable around the swap, so the old list is
// unsubscribed, the records are emptied without onActorExit, and what the new list already holds
// is reported. A disabled one just stores the list for its next OnEnable.
void ActorDetector::SetTriggerDetectorList(TriggerDetectorList* list) {
    const bool live = isActiveAndEnabled();
    if (live) OnDisable();
    triggerDetector_ = list;
    if (live) OnEnable();
}

// The tag container is looked up on the detected object, not on the actor.
EnterExitDetectedActorInfo ActorDetector::RecordOf(IActor* actor, engine::SceneObject* object) const {
    return {actor, object->GetComponent<TagContainer>(), object};
}

void ActorDetector::OnEnable() {
    // Filters get the blackboard before the replay below first asks them; without an actor they
    // are given null.
    IVariableBlackboard* board = actor_ ? actor_->VariableBlackboard() : nullptr;
    for (const auto& filter : filters_)
        if (filter) filter->PrepareBlackboardUsage(board);
    TriggerDetectorList* list = triggerDetector_.get();
    if (list == nullptr) return;
    // Works on a copy, since onActorEnter handlers run inside the loop and may change what the
    // list holds.
    const std::vector<engine::SceneObject*> already = list->DetectedObjects();
    // Objects already inside take the same path as new arrivals, filters included.
    for (engine::SceneObject* object : already) OnUniqueEnter(object);
    list->onUniqueEnter.Subscribe({this, &ActorDetector::OnUniqueEnter});
    list->onUniqueExit.Subscribe({this, &ActorDetector::OnUniqueExit});
    list->onStop.Subscribe({this, &ActorDetector::OnListStopped});
    subscribed_ = list;
}

void ActorDetector::OnDisable() {
    detectedActors_.Clear();
    // Goes by the list that was subscribed to, not by triggerDetector_, which may have been
    // pointed elsewhere since.
    TriggerDetectorList* list = subscribed_.get();
    if (list == nullptr) return;
    list->onUniqueEnter.Unsubscribe({this, &ActorDetector::OnUniqueEnter});
    list->onUniqueExit.Unsubscribe({this, &ActorDetector::OnUniqueExit});
    list->onStop.Unsubscribe({this, &ActorDetector::OnListStopped});
    subscribed_ = nullptr;
}

void ActorDetector::OnUniqueEnter(engine::SceneObject* object) {
    IActor* actor = object != nullptr ? KActorExtension::GetActor(object) : nullptr;
    // An actor already recorded through another of its objects is skipped before the filters run,
    // so two accepted objects of one actor give one onActorEnter.
    if (actor == nullptr || detectedActors_.Contains(actor)) return;
    const EnterExitDetectedActorInfo record = RecordOf(actor, object);
    for (const auto& filter : filters_)
        if (filter && !filter->EvaluateEnter(record)) return;
    // Recorded before the event, so a handler that reads DetectedActors() finds the actor there.
    detectedActors_.Insert(actor, object);
    onActorEnter.Invoke(actor);
}

void ActorDetector::OnUniqueExit(engine::SceneObject* object) {
    IActor* actor = object != nullptr ? KActorExtension::GetActor(object) : nullptr;
    if (actor == nullptr || !detectedActors_.Contains(actor)) return;
    const EnterExitDetectedActorInfo record = RecordOf(actor, object);
    // Unlike the evaluator tree, the first refusal keeps the actor recorded.
    for (const auto& filter : filters_)
        if (filter && !filter->EvaluateExit(record)) return;
    detectedActors_.Erase(actor);
    onActorExit.Invoke(actor);
}

// Empties the records without raising onActorExit and keeps the subscriptions, so later entries
// from the same list are still heard.
void ActorDetector::OnListStopped() { detectedActors_.Clear(); }

void ActorDetector::Describe(engine::TypeBuilder<ActorDetector>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&ActorDetector::actor_>("_actor", FieldAccess::Private)
        .Field<&ActorDetector::triggerDetector_>("_triggerDetector", FieldAccess::Private)
        .Field<&ActorDetector::filters_>("_filters", FieldAccess::Private);
}

void ActorDetectorState::SetTriggerDetector(BaseTriggerDetector* detector) { triggerDetector_ = detector; }

void ActorDetectorState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Initialising comes first because BeginIfNot subscribes to the detector that InitializeIfNot
    // may have to look up.
    InitializeIfNot();
    BeginIfNot();
}

void ActorDetectorState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    StopIfNot();
}

void ActorDetectorState::SwitchCollider(bool on) const {
    engine::Collider* collider = triggerDetector_ ? triggerDetector_->Collider() : nullptr;
    if (collider != nullptr) collider->SetEnabled(on);
}

void ActorDetectorState::InitializeIfNot() {
    // The setup runs once and StopIfNot does not undo it, so tags added to allowedTagList_
    // afterwards do not reach allowedTagSet_.
    if (isInitialized_) return;
    // A detector set beforehand wins over one found on the same object; with neither, the state
    // still begins but hears no contacts.
    if (!triggerDetector_) triggerDetector_ = sceneObject()->GetComponent<BaseTriggerDetector>();
    if (triggerDetector_) triggerDetector_->Start();
    if (handlesCollider_) SwitchCollider(false);
    for (const auto& tag : allowedTagList_) allowedTagSet_.Insert(tag);
    isInitialized_ = true;
}

void ActorDetectorState::BeginIfNot() {
    if (isDetecting_) return;
    if (triggerDetector_) {
        triggerDetector_->SubscribeOnTriggerEnter({this, &ActorDetectorState::OnTriggerEntered});
        triggerDetector_->SubscribeOnTriggerExit({this, &ActorDetectorState::OnTriggerExited});
    }
    // Switched on after subscribing, so contacts that follow from enabling the collider find the
    // handlers in place.
    if (handlesCollider_) SwitchCollider(true);
    isDetecting_ = true;
}

// Drops the focus and the records without raising exit or focus events itself, so a listener that
// pairs enters with exits has to treat the stop as the end of what it holds.
void ActorDetectorState::StopIfNot() {
    if (!isDetecting_) return;
    if (handlesCollider_) SwitchCollider(false);
    focusedActor_ = nullptr;
    hasFocusedActor_ = false;
    actors_.clear();
    detectionDictionary_.Clear();
    if (triggerDetector_) {
        triggerDetector_->UnsubscribeOnTriggerEnter({this, &ActorDetectorState::OnTriggerEntered});
        triggerDetector_->UnsubscribeOnTriggerExit({this, &ActorDetectorState::OnTriggerExited});
    }
    isDetecting_ = false;
}

// The tag is tested on the collider's own object, while the actor is looked up on the root object.
// A refused tag leaves root untouched, so callers read it only after a non-null result.
IActor* ActorDetectorState::Accept(engine::Collider* collider, engine::SceneObject*& root) const {
    if (collider == nullptr || !allowedTagSet_.Contains(collider->sceneObject()->tag())) return nullptr;
    engine::Transform* rootTransform = KColliderExtension::GetPointedRootTransform(collider);
    root = rootTransform->sceneObject();
    return KActorExtension::GetActor(root);
}

// With colliders c1 and c2 of one actor, c1 raises onUniqueEnter and files [c1], and c2 only
// extends the entry to [c1, c2]. When c1 leaves, [c2] remains and nothing is raised; when c2
// leaves, the key goes and onUniqueExit follows.
void ActorDetectorState::OnTriggerEntered(engine::Collider* collider) {
    engine::SceneObject* root = nullptr;
    IActor* actor = Accept(collider, root);
    if (actor == nullptr) return;
    auto* events = root->GetComponent<SceneObjectEvents>();
    if (events == nullptr) {
        engine::Debug::Log("Tag check passed but object doesn't have sceneobject events", root->transform());
        return;
    }
    events->onDestroy.Subscribe({this, &ActorDetectorState::OnEnteredObjectDestroyed});
    if (!detectionDictionary_.Contains(actor)) {
        actors_.push_back(actor);
        // The first actor in takes the focus, and its focus event comes before onUniqueEnter.
        if (actors_.size() == 1) {
            focusedActor_ = actor;
            hasFocusedActor_ = true;
            onFocusedActorChanged.Invoke(actor, false);
        }
        onUniqueEnter.Invoke(actor);
    }
    // Filed after onUniqueEnter, so handlers of a new actor see it in DetectedActors() but not yet
    // in DetectionDictionary().
    detectionDictionary_[actor].push_back(collider);
    if (detectionDictionary_.size() == 1) onFirstEnter.Invoke();
}

// Passes the focus to the actor that has been inside longest. With [A, B, C] and A focused, A
// leaving raises (B, false), while C leaving raises nothing; once the list is empty the event is
// (nullptr, true).
void ActorDetectorState::RemoveActor(IActor* actor) {
    auto at = std::find(actors_.begin(), actors_.end(), actor);
    if (at == actors_.end()) return;
    const bool wasFocused = hasFocusedActor_ && focusedActor_ == actor;
    actors_.erase(at);
    if (!wasFocused) return;
    if (!actors_.empty()) {
        focusedActor_ = actors_.front();
        onFocusedActorChanged.Invoke(focusedActor_, false);
        return;
    }
    focusedActor_ = nullptr;
    hasFocusedActor_ = false;
    onFocusedActorChanged.Invoke(nullptr, true);
}

void ActorDetectorState::OnTriggerExited(engine::Collider* collider) {
    engine::SceneObject* root = nullptr;
    IActor* actor = Accept(collider, root);
    if (actor == nullptr) return;
    auto* events = root->GetComponent<SceneObjectEvents>();
    if (events == nullptr) return;
    events->onDestroy.Unsubscribe({this, &ActorDetectorState::OnEnteredObjectDestroyed});
    if (auto* colliders = detectionDictionary_.Find(actor)) {
        auto at = std::find(colliders->begin(), colliders->end(), collider);
        if (at != colliders->end()) colliders->erase(at);
        // The key goes with its last collider, because the Contains test below takes a remaining
        // key to mean the actor is still inside.
        if (colliders->empty()) detectionDictionary_.Erase(actor);
    }
    if (!detectionDictionary_.Contains(actor)) {
        RemoveActor(actor);
        onUniqueExit.Invoke(actor);
    }
    if (detectionDictionary_.empty()) onLastExit.Invoke();
}

// A destroyed object takes its actor out at once, however many colliders were still filed. The
// Contains test makes a repeated call for the same actor do nothing. Here onLastExit comes before
// onUniqueExit, the reverse of OnTriggerExited.
void ActorDetectorState::OnEnteredObjectDestroyed(engine::SceneObject* object) {
    IActor* actor = KActorExtension::GetActor(object);
    if (actor == nullptr || !detectionDictionary_.Contains(actor)) return;
    detectionDictionary_.Erase(actor);
    RemoveActor(actor);
    if (detectionDictionary_.empty()) onLastExit.Invoke();
    onUniqueExit.Invoke(actor);
}

void ActorDetectorState::Describe(engine::TypeBuilder<ActorDetectorState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&ActorDetectorState::identifier_>("_identifier", FieldAccess::Private)
        .Field<&ActorDetectorState::handlesCollider_>("_handlesCollider", FieldAccess::Private)
        .Field<&ActorDetectorState::triggerDetector_>("_triggerDetector", FieldAccess::Private)
        .Field<&ActorDetectorState::allowedTagList_>("_allowedTagList", FieldAccess::Private);
}

} // namespace kestrun
