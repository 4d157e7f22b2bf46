/*
 * Keeps blackboard variables in step with what detection reports. The base state resolves its
 * fields, begins a detection component and passes its enter and exit events to virtual methods,
 * through which the two list states add and remove mains or scene objects. The distance state
 * instead listens to a trigger zone to choose a target and measures it on each update. Both the
 * base and the distance state remember in subscribed_ what they listened to, so that exit detaches
 * from that same object.
 */
#include "framework/detection/component_states/detection_component_states.h"

#include "engine/core/scene/transform.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/detection/detection_updates.h"
#include "framework/detection/main_states/trigger_main_detection_state.h"
#include "framework/detection/queries/detection_component.h"

namespace kestrun {

void DetectionComponentStateBase::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    // The list is resolved before any handler is attached, since a handler that finds no list
    // drops its event.
    ResolveList(board);
    detectionComponent_.Get(board);
    // Remembered because the variable may hold another component by the time of the exit, which
    // has to unsubscribe from and stop the one begun here.
    subscribed_ = detectionComponent_.Value();
    if (!subscribed_) return;
    // Begun before the handlers are attached, so they hear only what is raised afterwards;
    // OnActorExit undoes the two steps in reverse.
    subscribed_->BeginIfNot();
    subscribed_->onMasterEnter.Subscribe({this, &DetectionComponentStateBase::OnMasterEntered});
    subscribed_->onMasterExit.Subscribe({this, &DetectionComponentStateBase::OnMasterExited});
}

void DetectionComponentStateBase::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (!subscribed_) return;
    subscribed_->onMasterEnter.Unsubscribe({this, &DetectionComponentStateBase::OnMasterEntered});
    subscribed_->onMasterExit.Unsubscribe({this, &DetectionComponentStateBase::OnMasterExited});
    subscribed_->StopIfNot();
    // Once cleared, a repeated exit returns early and does not stop the component a second time.
    subscribed_ = nullptr;
}

void DetectionComponentStateBase::Describe(engine::TypeBuilder<DetectionComponentStateBase>& t) {
    t.Base<MonoStateComponent>().Field<&DetectionComponentStateBase::detectionComponent_>(
        "_detectionComponent", engine::FieldAccess::Protected);
}

// An entry without a main (or without an object) has nothing to list.
void DetectionComponentState::OnMasterEnter(DetectionArgs args) {
    // The list is read from the variable on each event, so a list swapped in while the state is
    // active receives the later entries.
    const auto list = detectedList_.Value();
    if (list == nullptr || args.OtherMain == nullptr) return;
    const MainRef main(args.OtherMain);
    // Listing a main at most once lets the single Remove in OnMasterExit take it out.
    if (!list->Contains(main)) list->Add(main);
}

// Removes the main no matter who added it, so states that write to one list share its entries.
void DetectionComponentState::OnMasterExit(DetectionArgs args) {
    const auto list = detectedList_.Value();
    if (list == nullptr || args.OtherMain == nullptr) return;
    const MainRef main(args.OtherMain);
    if (list->Contains(main)) list->Remove(main);
}

void DetectionComponentState::Describe(engine::TypeBuilder<DetectionComponentState>& t) {
    t.Base<DetectionComponentStateBase>().Field<&DetectionComponentState::detectedList_>(
        "_detectedList", engine::FieldAccess::Private);
}

// Works as the list of mains does but looks only at the object, so an entry without a main is
// listed here.
void DetectionComponentSceneObjectState::OnMasterEnter(DetectionArgs args) {
    const auto list = detectedList_.Value();
    if (list == nullptr || args.OtherSceneObject == nullptr) return;
    const SceneObjectRef object(args.OtherSceneObject);
    if (!list->Contains(object)) list->Add(object);
}

void DetectionComponentSceneObjectState::OnMasterExit(DetectionArgs args) {
    const auto list = detectedList_.Value();
    if (list == nullptr || args.OtherSceneObject == nullptr) return;
    const SceneObjectRef object(args.OtherSceneObject);
    if (list->Contains(object)) list->Remove(object);
}

void DetectionComponentSceneObjectState::Describe(engine::TypeBuilder<DetectionComponentSceneObjectState>& t) {
    t.Base<DetectionComponentStateBase>().Field<&DetectionComponentSceneObjectState::detectedList_>(
        "_detectedList", engine::FieldAccess::Private);
}

void DistanceBasedMainDetectionState::SetTriggerDetector(TriggerMainDetectionState* zone) { triggerDetector_ = zone; }

// With no zone set this is false, the same as for an empty zone.
bool DistanceBasedMainDetectionState::ZoneHoldsMains() const {
    return triggerDetector_ && triggerDetector_->DetectedCount() > 0;
}

void DistanceBasedMainDetectionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    hasValidTarget_.Get(board);
    targetToSet_.Get(board);
    distance_.Get(board);
    subscribed_ = triggerDetector_;
    if (subscribed_) {
        subscribed_->onUniqueEnter.Subscribe({this, &DistanceBasedMainDetectionState::OnZoneEnter});
        subscribed_->onUniqueExit.Subscribe({this, &DistanceBasedMainDetectionState::OnZoneExit});
    }
    // The callback is set before registering, so the listener is not registered without something
    // to call.
    updateListener_.onInvoked = Action<>(this, &DistanceBasedMainDetectionState::PerFrame);
    updateListener_.RegisterTry(DetectionUpdatesOf(*this));
}

void DistanceBasedMainDetectionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (subscribed_) {
        subscribed_->onUniqueEnter.Unsubscribe({this, &DistanceBasedMainDetectionState::OnZoneEnter});
        subscribed_->onUniqueExit.Unsubscribe({this, &DistanceBasedMainDetectionState::OnZoneExit});
    }
    subscribed_ = nullptr;
    updateListener_.UnregisterTry();
}

void DistanceBasedMainDetectionState::OnZoneEnter(TriggerEventArgs args) {
    // Asks the zone again instead of counting events, and does so before the early return, so the
    // flag is updated even when the target stays the same.
    zoneHasMain_ = ZoneHoldsMains();
    if (targetToSet_.Value()) return;
    // A main that is not an Actor casts to null and leaves the target empty, so a later entry can
    // still fill it.
    targetToSet_.SetValue(ActorValue(dynamic_cast<kestrun::Actor*>(args.CollidedMain)));
}

void DistanceBasedMainDetectionState::OnZoneExit(TriggerEventArgs args) {
    zoneHasMain_ = ZoneHoldsMains();
    auto* leaving = dynamic_cast<kestrun::Actor*>(args.CollidedMain);
    // Only the target's own exit clears it. If A enters, then B, and A leaves, the target is empty
    // although B is inside, and it stays so until another entry sets one.
    if (leaving != nullptr && targetToSet_.Value().get() == leaving) targetToSet_.SetValue(ActorValue());
}

void DistanceBasedMainDetectionState::PerFrame() {
    // With the flag down the last result stays in the variable.
    if (!zoneHasMain_) return;
    const ActorValue target = targetToSet_.Value();
    IActor* self = Actor();
    const engine::Transform* mover = self != nullptr ? self->MovementTransform() : nullptr;
    if (!target || mover == nullptr) {
        hasValidTarget_.SetValue(false);
        return;
    }
    const float apart = engine::Vector3::Distance(target->transform()->position(), mover->position());
    // The distance is read anew each time and the limit is exclusive: with 5, a target 4.9 away
    // gives true and one exactly 5 away gives false.
    hasValidTarget_.SetValue(apart < distance_.Value());
}

void DistanceBasedMainDetectionState::Describe(engine::TypeBuilder<DistanceBasedMainDetectionState>& t) {
    using engine::FieldAccess;
    using S = DistanceBasedMainDetectionState;
    // The flag, the remembered zone and the listener are not described; they are working state set
    // while the state runs.
    t.Base<MonoStateComponent>()
        .Field<&S::triggerDetector_>("_triggerDetector", FieldAccess::Private)
        .Field<&S::hasValidTarget_>("_hasValidTarget", FieldAccess::Private)
        .Field<&S::targetToSet_>("_targetToSet", FieldAccess::Private)
        .Field<&S::distance_>("_distance", FieldAccess::Private);
}

} // namespace kestrun
