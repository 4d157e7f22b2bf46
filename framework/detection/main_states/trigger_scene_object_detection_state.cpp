/*
 * Reduces trigger reports to one enter and one exit per scene object. Entering the state resolves
 * the fields, empties the book and subscribes OnEntry and OnExit to each detector in a copied
 * list. Both handlers apply the same null and tag tests, then let the book decide whether the
 * event is raised. Leaving the state unsubscribes from that copy.
 */
#include "framework/detection/main_states/trigger_scene_object_detection_state.h"

#include "engine/core/scene/scene_object.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/foundation/services/tag_container.h"

namespace kestrun {

void TriggerSceneObjectDetectionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    allowedKeys_.Get(board);
    triggerDetectors_.Get(board);
    book_.Clear();
    const auto list = triggerDetectors_.Value();
    // Copied so that OnActorExit reaches the same detectors even if the blackboard's list has
    // changed since. Null entries in the list are skipped in both loops.
    subscribed_ = list != nullptr ? *list : std::vector<engine::Ref<BaseTriggerDetector>>{};
    for (const auto& detector : subscribed_) {
        if (!detector) continue;
        detector->SubscribeOnArgTriggerEnter({this, &TriggerSceneObjectDetectionState::OnEntry});
        detector->SubscribeOnArgTriggerExit({this, &TriggerSceneObjectDetectionState::OnExit});
    }
}

void TriggerSceneObjectDetectionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    for (const auto& detector : subscribed_) {
        if (!detector) continue;
        detector->UnsubscribeOnArgTriggerEnter({this, &TriggerSceneObjectDetectionState::OnEntry});
        detector->UnsubscribeOnArgTriggerExit({this, &TriggerSceneObjectDetectionState::OnExit});
    }
    subscribed_.clear();
}

// With allowed keys, the object's tag container must share one of them.
bool TriggerSceneObjectDetectionState::Allowed(const engine::SceneObject* object) const {
    const auto allowed = allowedKeys_.Value();
    if (allowed == nullptr || allowed->Count() == 0) return true;
    auto* container = object->GetComponent<ITagContainer>();
    // An object without a tag container is refused once keys are set, but passes when there are
    // none.
    return container != nullptr && !allowed->ContainsNone(container->Tags());
}

void TriggerSceneObjectDetectionState::OnEntry(TriggerEventArgs args) {
    engine::SceneObject* object = args.CollidedSceneObject;
    if (object == nullptr || !Allowed(object)) return;
    // The owner pointer is the item, so an object reported with two different pointers stays
    // inside until both have been removed.
    if (book_.Add(object, args.Detector, args.ColliderOwnerPointer)) onUniqueEnter.Invoke(args);
}

void TriggerSceneObjectDetectionState::OnExit(TriggerEventArgs args) {
    engine::SceneObject* object = args.CollidedSceneObject;
    if (object == nullptr || !Allowed(object)) return;
    // False while another pointer or detector still holds the object, and also for an object that
    // was not in the book.
    if (book_.Remove(object, args.Detector, args.ColliderOwnerPointer)) onUniqueExit.Invoke(args);
}

void TriggerSceneObjectDetectionState::Describe(engine::TypeBuilder<TriggerSceneObjectDetectionState>& t) {
    using engine::FieldAccess;
    using S = TriggerSceneObjectDetectionState;
    t.Base<MonoStateComponent>()
        .Field<&S::triggerDetectors_>("_triggerDetectors", FieldAccess::Private)
        .Field<&S::allowedKeys_>("_allowedKeys", FieldAccess::Private);
}

} // namespace kestrun
