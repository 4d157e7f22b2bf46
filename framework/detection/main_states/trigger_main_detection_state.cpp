/*
 * Runs two states that filter trigger reports and pass them through a KeyedDetectionBook, raising
 * an event when the book says a main is new or gone. On entry each state resolves its keyed fields
 * from the blackboard, empties the book and subscribes to a copied list of detectors; on exit it
 * unsubscribes from that same copy. The first state listens to enters and exits and also hooks the
 * main's destruction. The zone state listens to exits alone and tells the two directions apart by
 * how the main is moving.
 */
#include "framework/detection/main_states/trigger_main_detection_state.h"

#include "framework/detection/ownership/collider_owner.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/fields/relations/relation_object.h"

namespace kestrun {
namespace {

using MainList = SignalingList<MainRef, MainRef>;

// Returns a copy, so a list changed later in the blackboard does not alter which detectors the
// caller must unsubscribe from. A missing list gives an empty one.
std::vector<engine::Ref<BaseTriggerDetector>> DetectorsOf(
    const RelationVariableField<ListBaseTriggerDetectorCVK>& field) {
    const auto list = field.Value();
    if (list == nullptr) return {};
    return *list;
}

} // namespace

// One shared tag is enough. With tags set, a null main is refused; with none set, even a null main
// passes, so callers test for null themselves.
bool MainTagsAllowed(ListHashSet<std::string>* allowed, const IMainBehaviour* main) {
    if (allowed == nullptr || allowed->Count() == 0) return true;
    if (main == nullptr) return false;
    return !allowed->ContainsNone(main->Tags());
}

void TriggerMainDetectionState::ResolveFields() {
    IVariableBlackboard* board = VariableBlackboard();
    allowedKeys_.Get(board);
    triggerDetectors_.Get(board);
    detectedList_.Get(board);
}

void TriggerMainDetectionState::SubscribeDetectors(bool rearm) {
    subscribed_ = DetectorsOf(triggerDetectors_);
    for (const auto& detector : subscribed_) {
        if (!detector) continue;
        detector->Start();
        // The handlers are attached before the collider is toggled below, so that the entries this
        // causes reach OnEntry.
        detector->SubscribeOnArgTriggerEnter({this, &TriggerMainDetectionState::OnEntry});
        detector->SubscribeOnArgTriggerExit({this, &TriggerMainDetectionState::OnExit});
        // Switched off and on, the engine reports what is already inside as new entries.
        if (engine::Collider* collider = detector->Collider(); rearm && collider != nullptr) {
            collider->SetEnabled(false);
            collider->SetEnabled(true);
        }
    }
}

// Works from subscribed_ and not from the field, which may by now resolve to another list.
void TriggerMainDetectionState::UnsubscribeDetectors() {
    for (const auto& detector : subscribed_) {
        if (!detector) continue;
        detector->UnsubscribeOnArgTriggerEnter({this, &TriggerMainDetectionState::OnEntry});
        detector->UnsubscribeOnArgTriggerExit({this, &TriggerMainDetectionState::OnExit});
    }
    subscribed_.clear();
}

void TriggerMainDetectionState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    ResolveFields();
    // Emptied before the colliders are re-armed: mains already inside are then reported to an
    // empty book and raise onUniqueEnter for this run.
    book_.Clear();
    SubscribeDetectors(true);
}

void TriggerMainDetectionState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    UnsubscribeDetectors();
}

void TriggerMainDetectionState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (!IsRunning()) return;
    // Has to come first, because SubscribeDetectors overwrites subscribed_ and the old detectors
    // could no longer be reached to unsubscribe.
    UnsubscribeDetectors();
    ResolveFields();
    SubscribeDetectors(true);
}

// Follows the main's scene object to its relation object, looks up ownerRelation_ there and
// compares that relation's owner main with this state's own. A missing link anywhere on the way,
// or no key set, means not owned, so the main is let through.
bool TriggerMainDetectionState::OwnedBySelf(const IMainBehaviour* main) const {
    if (!ownerRelation_) return false;
    engine::SceneObject* object = SceneObjectOfMain(main);
    auto* relation = object != nullptr ? object->GetComponent<IRelationObject>() : nullptr;
    if (relation == nullptr || !relation->ContainsKey(ownerRelation_.get())) return false;
    IRelationObject* related = relation->GetRelation(ownerRelation_.get());
    return related != nullptr && related->OwnerMain() == Main();
}

void TriggerMainDetectionState::OnEntry(TriggerEventArgs args) {
    IMainBehaviour* main = args.CollidedMain;
    if (!args.HasCollidedMain || main == nullptr || !main->IsRunning()) return;
    if (OwnedBySelf(main)) return;
    if (!MainTagsAllowed(allowedKeys_.Value().get(), main)) return;
    // Two colliders of one main in one detector give Add twice: the first returns true and goes
    // on, the second returns false and stops here. The list, the destroy hook and the event thus
    // change once per main.
    if (!book_.Add(main, args.Detector, args.ColliderOwnerPointer)) return;
    if (auto list = detectedList_.Value()) list->Add(MainRef(main));
    main->SubscribeOnDestroyMain({this, &TriggerMainDetectionState::OnMainDestroyed});
    onUniqueEnter.Invoke(args);
}

void TriggerMainDetectionState::OnExit(TriggerEventArgs args) {
    IMainBehaviour* main = args.CollidedMain;
    if (!args.HasCollidedMain || main == nullptr) return;
    if (!MainTagsAllowed(allowedKeys_.Value().get(), main)) return;
    // A main that OnEntry turned away has no key in the book, so Remove returns false and no exit
    // is raised for it. Otherwise this passes when the last item of the last detector is gone.
    if (!book_.Remove(main, args.Detector, args.ColliderOwnerPointer)) return;
    if (auto list = detectedList_.Value()) list->Remove(MainRef(main));
    main->UnsubscribeOnDestroyMain({this, &TriggerMainDetectionState::OnMainDestroyed});
    onUniqueExit.Invoke(args);
}

void TriggerMainDetectionState::OnMainDestroyed(IMainBehaviour* main) {
    main->UnsubscribeOnDestroyMain({this, &TriggerMainDetectionState::OnMainDestroyed});
    // Drop removes the main at once, whatever detectors and items it still had. The list follows,
    // but onUniqueExit is not raised, and a later exit report for this main finds no key.
    if (!book_.Drop(main)) return;
    if (auto list = detectedList_.Value()) list->Remove(MainRef(main));
}

void TriggerMainDetectionState::Describe(engine::TypeBuilder<TriggerMainDetectionState>& t) {
    using engine::FieldAccess;
    // The book and subscribed_ are not registered; both are set up afresh in OnAnyEnter.
    t.Base<MonoStateComponent>()
        .Field<&TriggerMainDetectionState::triggerDetectors_>("_triggerDetectors", FieldAccess::Private)
        .Field<&TriggerMainDetectionState::allowedKeys_>("_allowedKeys", FieldAccess::Private)
        .Field<&TriggerMainDetectionState::detectedList_>("_detectedList", FieldAccess::Private)
        .Field<&TriggerMainDetectionState::ownerRelation_>("_ownerRelation", FieldAccess::Private);
}

void ZoneTriggerMainDetectionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    allowedKeys_.Get(board);
    zoneGates_.Get(board);
    inZoneMains_.Get(board);
    book_.Clear();
    subscribed_ = DetectorsOf(zoneGates_);
    // Gates are watched for exits alone and are not re-armed, so a main standing in a gate counts
    // for nothing until it leaves it.
    for (const auto& gate : subscribed_)
        if (gate) gate->SubscribeOnArgTriggerExit({this, &ZoneTriggerMainDetectionState::OnGateLeft});
}

void ZoneTriggerMainDetectionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    for (const auto& gate : subscribed_)
        if (gate) gate->UnsubscribeOnArgTriggerExit({this, &ZoneTriggerMainDetectionState::OnGateLeft});
    subscribed_.clear();
}

void ZoneTriggerMainDetectionState::OnGateLeft(TriggerEventArgs args) {
    IMainBehaviour* main = args.CollidedMain;
    if (!args.HasCollidedMain || main == nullptr) return;
    if (!MainTagsAllowed(allowedKeys_.Value().get(), main)) return;
    const engine::Vector3 forward = args.Detector->transform()->forward();
    // The sign alone matters. With forward (0, 0, 1), a move direction of (0, 0, 2) gives 2 and
    // enters, and (0, 0, -1) gives -1 and leaves. A main at rest or moving sideways gives 0 and
    // takes the leaving branch.
    const float dot = engine::Vector3::Dot(main->MoveDirection(), forward);
    const auto inZone = inZoneMains_.Value();
    if (dot > 0.0f) {
        if (!book_.Add(main, args.Detector, args.ColliderOwnerPointer)) return;
        if (inZone) inZone->Add(MainRef(main));
        onZoneEnter.Invoke(args);
        return;
    }
    // A main that was not counted as in the zone gets false here, so walking out against the axis
    // without having entered raises nothing.
    if (!book_.Remove(main, args.Detector, args.ColliderOwnerPointer)) return;
    if (inZone) inZone->Remove(MainRef(main));
    onZoneExit.Invoke(args);
}

void ZoneTriggerMainDetectionState::Describe(engine::TypeBuilder<ZoneTriggerMainDetectionState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&ZoneTriggerMainDetectionState::zoneGates_>("_zoneGates", FieldAccess::Private)
        .Field<&ZoneTriggerMainDetectionState::allowedKeys_>("_allowedKeys", FieldAccess::Private)
        .Field<&ZoneTriggerMainDetectionState::inZoneMains_>("_inZoneMains", FieldAccess::Private);
}

} // namespace kestrun
