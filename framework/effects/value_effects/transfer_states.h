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

#include "engine/core/interface_ref.h"
#include "engine/physics/collider.h"
#include "framework/actors/core/mono_state_component.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/effects/state_library/float_reactive_states.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/foundation/services/tag_container.h"
#include "framework/variables/engine_keys.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {

class TransferFloatVariable : public MonoStateComponent {
public:
    engine::Ref<floatCVK> _transferRateCVK;
    engine::Ref<floatCVK> _transferPoolCVK;
    engine::Ref<floatCVK> _sourceMinimumPoolCVK;
    engine::Ref<floatCVK> _sourceMaximumPoolCVK;
    std::string _criticalTag;
    std::string _restoreTag;
    std::string _leachingTag;
    engine::Ref<TransformCVK> _currentTargetCVK;

    IActor* Current() const { return _current.get(); }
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

    bool _appliesSourceMinimumCheck = false;
    bool _appliesSourceMaximumCheck = false;
    engine::InterfaceRef<IVariableBlackboard> _targetBlackboard;
    engine::InterfaceRef<IActor> _current;
    engine::Ref<TagContainer> _tagContainer;
    UpdateHook update_;
};

class TriggerFloatModifyState : public MonoStateComponent {
public:
    float _defaultModifierValue = 0.0f;
    engine::Ref<floatCVK> _modifiedValueCVK;
    engine::Ref<floatCVK> _modifierValueCVK;
    std::string _triggerTag;
    engine::Ref<TriggerDetector> _triggerDetector;
    Operation _operation = Operation::Add;
    bool _requireExtraTagOnActor = false;
    std::string _extraTag;
    std::vector<std::string> _extraTags;

    void OnTriggerDetectorEnter(engine::Collider* other);
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<TriggerFloatModifyState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    bool HasExtraTag(IActor* actor) const;
    void Unsubscribe();

    std::vector<engine::InterfaceRef<IActor>> _effectedActors;
    engine::Ref<TriggerDetector> subscribed_;
};

class EnemyOverchargeRequirementState : public MonoStateComponent {
public:
    engine::Ref<floatCVK> _healthDefinerCVK;
    engine::Ref<floatCVK> _overchargeValueCVK;
    engine::Ref<boolCVK> _shouldDieCVK;

    void OnHealthDefinerChanged(float newValue);

    static void Describe(engine::TypeBuilder<EnemyOverchargeRequirementState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    std::shared_ptr<IVariable<float>> _overchargeValue;
    std::shared_ptr<IVariable<bool>> _shouldDie;
    ValueWatch<float> _healthDefiner;
};

} // namespace kestrun
