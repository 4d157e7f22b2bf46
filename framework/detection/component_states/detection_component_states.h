#pragma once
// States that put detection to work while an actor is in them:
//
//   seen->DetectionComponent().Key = eyesKey;   // a DetectionComponent in the blackboard
//   seen->DetectedList().Key = seenKey;         // a signaling list that receives the mains
//   seen->CheckoutEnter(guard);                 // begins the component
//
// The list states stop listening before they stop the component, so the
// exits the stop raises never reach the list: it keeps what it held, and a
// later entry adds only what it lacks. A component that several states
// share is begun by the first entered and stopped by the first exited.
//
// DistanceBasedMainDetectionState takes the first actor entering a trigger
// main state's zone as its target and writes every frame whether it is
// nearer than a distance; with mains in the zone but no target to measure
// it writes false, and with the zone empty it writes nothing.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/detection/detection_keys.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/services/update_listener.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class TriggerMainDetectionState;
struct DetectionArgs;
struct TriggerEventArgs;

// The shared part of the two list states: resolve, begin, listen; unlisten, stop.
class DetectionComponentStateBase : public MonoStateComponent {
public:
    VarField<DetectionComponentCVK>& DetectionComponent() { return detectionComponent_; }

    static void Describe(engine::TypeBuilder<DetectionComponentStateBase>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;
    virtual void ResolveList(IVariableBlackboard* board) = 0;
    virtual void OnMasterEnter(DetectionArgs args) = 0;
    virtual void OnMasterExit(DetectionArgs args) = 0;

    VarField<DetectionComponentCVK> detectionComponent_;

private:
    void OnMasterEntered(DetectionArgs args) { OnMasterEnter(args); }
    void OnMasterExited(DetectionArgs args) { OnMasterExit(args); }

    engine::Ref<kestrun::DetectionComponent> subscribed_;
};

class DetectionComponentState : public DetectionComponentStateBase {
public:
    VarField<SignalingListIMainBehaviourCVK>& DetectedList() { return detectedList_; }

    static void Describe(engine::TypeBuilder<DetectionComponentState>& t);

protected:
    void ResolveList(IVariableBlackboard* board) override { detectedList_.Get(board); }
    void OnMasterEnter(DetectionArgs args) override;
    void OnMasterExit(DetectionArgs args) override;

private:
    VarField<SignalingListIMainBehaviourCVK> detectedList_;
};

class DetectionComponentSceneObjectState : public DetectionComponentStateBase {
public:
    VarField<SignalingListSceneObjectCVK>& DetectedList() { return detectedList_; }

    static void Describe(engine::TypeBuilder<DetectionComponentSceneObjectState>& t);

protected:
    void ResolveList(IVariableBlackboard* board) override { detectedList_.Get(board); }
    void OnMasterEnter(DetectionArgs args) override;
    void OnMasterExit(DetectionArgs args) override;

private:
    VarField<SignalingListSceneObjectCVK> detectedList_;
};

class DistanceBasedMainDetectionState : public MonoStateComponent {
public:
    void SetTriggerDetector(TriggerMainDetectionState* zone);
    RelationVariableField<boolCVK>& HasValidTarget() { return hasValidTarget_; }
    RelationVariableField<ActorCVK>& TargetToSet() { return targetToSet_; }
    RelationVariableField<floatCVK>& Distance() { return distance_; }
    bool ZoneHasMain() const { return zoneHasMain_; }

    static void Describe(engine::TypeBuilder<DistanceBasedMainDetectionState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnZoneEnter(TriggerEventArgs args);
    void OnZoneExit(TriggerEventArgs args);
    void PerFrame();
    bool ZoneHoldsMains() const;

    engine::Ref<TriggerMainDetectionState> triggerDetector_;
    RelationVariableField<boolCVK> hasValidTarget_;
    RelationVariableField<ActorCVK> targetToSet_;
    RelationVariableField<floatCVK> distance_;
    bool zoneHasMain_ = false;
    engine::Ref<TriggerMainDetectionState> subscribed_;
    UpdateListener updateListener_;
};

} // namespace kestrun
