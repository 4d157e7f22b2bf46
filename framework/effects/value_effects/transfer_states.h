#pragma once
// States that move float values between mains while entered: a pool given
// to or drained from another actor, a modifier applied once per entering
// actor of a trigger, and a death flag raised by an overcharged health.
//
//   transfer->CheckoutEnter(healer);     // the other is named by a transform variable
//   // each frame: rate x delta, given when the other carries the restore tag,
//   // taken when it carries the leaching tag, doubled by the critical tag

#include <string>
#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/physics/collider.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/effects/state_library/float_reactive_states.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/foundation/services/tag_container.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class TransferFloatVariable : public MonoStateComponent {
public:
    engine::Ref<floatCVK> transferRateCVK_;
    engine::Ref<floatCVK> transferPoolCVK_;
    engine::Ref<floatCVK> sourceMinimumPoolCVK_;
    engine::Ref<floatCVK> sourceMaximumPoolCVK_;
    std::string criticalTag_;
    std::string restoreTag_;
    std::string leachingTag_;
    engine::Ref<TransformCVK> currentTargetCVK_;

    IActor* Current() const { return current_.get(); }
    void OnUpdate();
    void RestoreToOther(float change);
    void DrainFromOther(float change);

    static void Describe(engine::TypeBuilder<TransferFloatVariable>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    float Own() const;
    void Move(float otherValue, float change);

    bool appliesSourceMinimumCheck_ = false;
    bool appliesSourceMaximumCheck_ = false;
    engine::InterfaceRef<IVariableBlackboard> targetBlackboard_;
    engine::InterfaceRef<IActor> current_;
    engine::Ref<TagContainer> tagContainer_;
    UpdateHook update_;
};

class TriggerFloatModifyState : public MonoStateComponent {
public:
    float defaultModifierValue_ = 0.0f;
    engine::Ref<floatCVK> modifiedValueCVK_;
    engine::Ref<floatCVK> modifierValueCVK_;
    std::string triggerTag_;
    engine::Ref<TriggerDetector> triggerDetector_;
    Operation operation_ = Operation::Add;
    bool requireExtraTagOnActor_ = false;
    std::string extraTag_;
    std::vector<std::string> extraTags_;

    void OnTriggerDetectorEnter(engine::Collider* other);
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<TriggerFloatModifyState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    bool HasExtraTag(IActor* actor) const;
    void Unsubscribe();

    std::vector<engine::InterfaceRef<IActor>> effectedActors_;
    engine::Ref<TriggerDetector> subscribed_;
};

class EnemyOverchargeRequirementState : public MonoStateComponent {
public:
    engine::Ref<floatCVK> healthDefinerCVK_;
    engine::Ref<floatCVK> overchargeValueCVK_;
    engine::Ref<boolCVK> shouldDieCVK_;

    void OnHealthDefinerChanged(float newValue);

    static void Describe(engine::TypeBuilder<EnemyOverchargeRequirementState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    std::shared_ptr<IVariable<float>> overchargeValue_;
    std::shared_ptr<IVariable<bool>> shouldDie_;
    ValueWatch<float> healthDefiner_;
};

} // namespace kestrun
