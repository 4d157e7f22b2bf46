#pragma once
// States that turn a detected contact into applied effects while entered:
// a sweep hit (ApplyEffectStateOnPointHit, ApplyEffectsOnDetectorListHitState),
// a main's first collision (ApplyEffectsOnMainCollisionDetectorHitState,
// ApplySelfEffectsOnTriggerEnterState) and a main's first collider in a
// trigger (OnTriggerDetectorEnterApplyEffect).
//
//   applier->CheckoutEnter(sword);   // subscribes to its detector
//   // every accepted contact: participants picked, both effect loops run
//   applier->CheckoutExit();         // unsubscribes from the same detector
//
// They differ in which contacts they accept, who the source, target and
// runner are, which filters apply and how the positional data is filled.
// Each keeps the object it subscribed to, so exit leaves that one.

#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/containers/ordered_map.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/detection/main_states/collision_main_detection_state.h"
#include "framework/detection/sweeps/frame_detection_worker.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/effects/model/effect_apply_handler.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/variables/collections/collection_keys.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

KESTRUN_DECLARE_KEY_ON(ListHitDetectionStateCVK, PLAIN, ListCustomVariableKey<engine::Ref<HitDetectionState>>)

// The main a relation stack leads to; none without a stack or a link.
IMainBehaviour* OwnerOfRelation(const RelationStackDefinition* stack);

class ApplyEffectStateOnPointHit : public MonoStateComponent {
public:
    engine::Ref<HitDetectionState> state_;
    std::vector<engine::Ref<EffectState>> instantEffects_;
    // Declared for content; this state applies none of them.
    std::vector<engine::Ref<EffectState>> lingeringEffects_;
    engine::Ref<RelationStackDefinition> sourceStack_;
    VariableField<ISceneObjectPoolKeeperCVK> pool_;
    engine::Ref<engine::SceneObject> template_;
    engine::Ref<RelationKey> hitRelative_;
    engine::Ref<RelationStackDefinition> selfOwnerRelation_;

    void OnHit(DetectionEventArg arg);
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<ApplyEffectStateOnPointHit>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Unsubscribe();

    IRelationObject* ownerRelative_ = nullptr;
    engine::Ref<HitDetectionState> subscribed_;
};

class ApplyEffectsOnDetectorListHitState : public MonoStateComponent {
public:
    RelationVariableField<ListHitDetectionStateCVK>& StateList() { return stateList_; }
    EffectApplyHandler& Handler() { return effectApplyHandler_; }
    engine::Ref<RelationStackDefinition> sourceStack_;

    void OnHit(DetectionEventArg arg);
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<ApplyEffectsOnDetectorListHitState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Unsubscribe();

    RelationVariableField<ListHitDetectionStateCVK> stateList_;
    EffectApplyHandler effectApplyHandler_;
    std::vector<engine::Ref<HitDetectionState>> subscribed_;
};

// The collision and trigger contacts of one main-detection state.
class MainCollisionApplierBase : public MonoStateComponent {
public:
    engine::Ref<BaseCollisionMainDetectionState> mainCollisionState_;
    std::vector<EffectStateField> instantEffects_;
    std::vector<LingeringEffectSetup> lingeringEffects_;
    engine::Ref<RelationStackDefinition> sourceRelation_;

    void OnUniqueEnter(CollisionEventArgs args);
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<MainCollisionApplierBase>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;
    virtual void OnHit(const CollisionEventArgs& args, IMainBehaviour* source,
                       const PositionalEffectData& data) = 0;

private:
    void Unsubscribe();

    engine::Ref<BaseCollisionMainDetectionState> subscribed_;
};

class ApplyEffectsOnMainCollisionDetectorHitState : public MainCollisionApplierBase {
public:
    RelationVariableField<EffectStackCVK>& EffectStackField() { return effectStack_; }

    static void Describe(engine::TypeBuilder<ApplyEffectsOnMainCollisionDetectorHitState>& t);

protected:
    void OnAnyEnter() override;
    void OnHit(const CollisionEventArgs& args, IMainBehaviour* source, const PositionalEffectData& data) override;

private:
    RelationVariableField<EffectStackCVK> effectStack_;
};

class ApplySelfEffectsOnTriggerEnterState : public MainCollisionApplierBase {
public:
    static void Describe(engine::TypeBuilder<ApplySelfEffectsOnTriggerEnterState>& t) {
        t.Base<MainCollisionApplierBase>();
    }

protected:
    void OnHit(const CollisionEventArgs& args, IMainBehaviour* source, const PositionalEffectData& data) override;
};

class OnTriggerDetectorEnterApplyEffect : public MonoStateComponent {
public:
    engine::Ref<TriggerDetector> triggerDetector_;
    std::vector<EffectStateField> instantEffects_;
    std::vector<LingeringEffectSetup> lingeringEffects_;
    engine::Ref<RelationStackDefinition> sourceRelation_;
    engine::Ref<RelationKey> targetedRelation_;

    void OnUniqueEnter(TriggerEventArgs args);
    void OnUniqueExit(TriggerEventArgs args);
    void OnHit(const TriggerEventArgs& args);
    size_t EnteredCount() const { return enteredSet_.size(); }
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<OnTriggerDetectorEnterApplyEffect>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void Unsubscribe();

    engine::OrderedMap<IMainBehaviour*, std::vector<engine::Collider*>> enteredSet_;
    engine::Ref<TriggerDetector> subscribed_;
};

// Declares effect lists for content; applies nothing.
class ApplyEffectsOnEffectEventState : public MonoStateComponent {
public:
    std::vector<engine::Ref<RegisterableInstantEffect>> registerableInstantEffects_;
    std::vector<EffectStateField> instantEffects_;

    static void Describe(engine::TypeBuilder<ApplyEffectsOnEffectEventState>& t);

protected:
    void OnActorEnter() override { MonoStateComponent::OnActorEnter(); }
};

} // namespace kestrun
