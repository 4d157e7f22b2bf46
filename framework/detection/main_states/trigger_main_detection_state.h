#pragma once
// States that, while they run, turn trigger records into one enter and one
// exit per main: a main counts as inside while any of its colliders is
// inside any of the listed detectors.
//
//   state->TriggerDetectors().Key = sensorsKey;   // a list of detectors in the blackboard
//   state->onUniqueEnter.Subscribe({this, &Alarm::Ring});
//   state->CheckoutEnter(guard);                   // re-arms the detectors' colliders
//
// The zone state counts a main as entering when it leaves a gate moving
// along the gate's forward axis (into the zone), and as leaving otherwise;
// it only leaves through the gate, and with the pointer, it came in by.

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/detection/detection_keys.h"
#include "framework/detection/main_states/keyed_detection_book.h"
#include "framework/detection/triggers/trigger_event_args.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/collections/collection_key_classes.h"

namespace kestrun {

// The allowed-tag test the main states share: an empty set lets every main through.
bool MainTagsAllowed(ListHashSet<std::string>* allowed, const IMainBehaviour* main);

class TriggerMainDetectionState : public MonoStateComponent {
public:
    MulticastAction<TriggerEventArgs> onUniqueEnter;
    MulticastAction<TriggerEventArgs> onUniqueExit;

    RelationVariableField<ListBaseTriggerDetectorCVK>& TriggerDetectors() { return triggerDetectors_; }
    RelationVariableField<ListHashSetstringCVK>& AllowedKeys() { return allowedKeys_; }
    VarField<SignalingListIMainBehaviourCVK>& DetectedList() { return detectedList_; }
    void SetOwnerRelation(RelationKey* key) { ownerRelation_ = key; }
    bool Detects(const IMainBehaviour* main) const { return book_.Contains(main); }
    size_t DetectedCount() const { return book_.size(); }

    static void Describe(engine::TypeBuilder<TriggerMainDetectionState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;

private:
    void ResolveFields();
    void SubscribeDetectors(bool rearm);
    void UnsubscribeDetectors();
    void OnEntry(TriggerEventArgs args);
    void OnExit(TriggerEventArgs args);
    void OnMainDestroyed(IMainBehaviour* main);
    bool OwnedBySelf(const IMainBehaviour* main) const;

    RelationVariableField<ListBaseTriggerDetectorCVK> triggerDetectors_;
    KeyedDetectionBook book_;
    RelationVariableField<ListHashSetstringCVK> allowedKeys_;
    VarField<SignalingListIMainBehaviourCVK> detectedList_;
    engine::Ref<RelationKey> ownerRelation_;
    std::vector<engine::Ref<BaseTriggerDetector>> subscribed_;
};

class ZoneTriggerMainDetectionState : public MonoStateComponent {
public:
    MulticastAction<TriggerEventArgs> onZoneEnter;
    MulticastAction<TriggerEventArgs> onZoneExit;

    RelationVariableField<ListBaseTriggerDetectorCVK>& ZoneGates() { return zoneGates_; }
    RelationVariableField<ListHashSetstringCVK>& AllowedKeys() { return allowedKeys_; }
    RelationVariableField<SignalingListIMainBehaviourCVK>& InZoneMains() { return inZoneMains_; }

    static void Describe(engine::TypeBuilder<ZoneTriggerMainDetectionState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnGateLeft(TriggerEventArgs args);

    RelationVariableField<ListBaseTriggerDetectorCVK> zoneGates_;
    KeyedDetectionBook book_;
    RelationVariableField<ListHashSetstringCVK> allowedKeys_;
    RelationVariableField<SignalingListIMainBehaviourCVK> inZoneMains_;
    std::vector<engine::Ref<BaseTriggerDetector>> subscribed_;
};

} // namespace kestrun
