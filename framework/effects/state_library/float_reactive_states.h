#pragma once
// States that keep floats and bools in step while an actor has them entered:
// a flag for "value at most target", a bool for "value at least threshold"
// (written on changes only), clamps that also act as change delegators,
// an operator component run while entered, and a float changed by a rate
// every frame.
//
//   FloatClampState   current 5, min 0, max 3  -> 3 at enter; a proposed -1 ends as 0

#include <memory>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/operators/float_operator_keys.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class FloatFlagState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<FloatFlagState>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Refresh(float ignored);
    void Release();

    VariableField<floatCVK> value_;
    VariableField<floatCVK> targetValue_;
    VariableField<boolCVK> flag_;
    ValueWatch<float> valueWatch_;
    ValueWatch<float> targetWatch_;
};

class FloatThresholdSetBoolState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<FloatThresholdSetBoolState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnChange(float ignored);
    void Release();

    bool info_ = false;
    engine::Ref<floatCVK> valueCVK_;
    engine::Ref<floatCVK> thresholdCVK_;
    engine::Ref<boolCVK> booleanCVK_;
    std::shared_ptr<IVariable<float>> value_;
    std::shared_ptr<IVariable<float>> threshold_;
    std::shared_ptr<IVariable<bool>> boolean_;
    ValueWatch<float> valueWatch_;
    ValueWatch<float> thresholdWatch_;
};

// Keeps one float between two others: at once, and on every proposed change.
class ClampDelegator {
public:
    ClampDelegator() = default;
    ClampDelegator(const ClampDelegator& other);
    ClampDelegator& operator=(const ClampDelegator& other);
    ~ClampDelegator() { Stop(); }

    void Begin(IVariableBlackboard* blackboard);
    void Stop();
    void Delegate(VariableDelegateResult<float>& change);

    static void Describe(engine::TypeBuilder<ClampDelegator>& t);

private:
    VariableField<floatCVK> current_;
    VariableField<floatCVK> min_;
    VariableField<floatCVK> max_;
    std::weak_ptr<IVariable<float>> delegated_;
};

class FloatClampState : public MonoStateComponent {
public:
    std::vector<ClampDelegator>& Delegators() { return delegators_; }

    static void Describe(engine::TypeBuilder<FloatClampState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    std::vector<ClampDelegator> delegators_;
};

class FloatVariableOperatorRunningState : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<FloatVariableOperatorRunningState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    engine::Ref<FloatVariableOperatorComponentCVK> operatorCVK_;
    std::shared_ptr<IVariable<engine::Ref<FloatVariableOperatorComponent>>> operator_;
    bool alsoClear_ = false;
};

enum class Operation : int32_t { Multiply = 0, Divide = 1, Subtract = 2, Add = 3 };

class SelfFloatModifyUpdateState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<SelfFloatModifyUpdateState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();
    void Release();

    engine::Ref<floatCVK> modifiedValueCVK_;
    std::shared_ptr<IVariable<float>> modifiedValue_;
    float defaultModifyRate_ = 0.0f;
    engine::Ref<floatCVK> modifyRateCVK_;
    std::shared_ptr<IVariable<float>> modifyRate_;
    bool hasModifyRate_ = false;
    Operation operation_ = Operation::Multiply;
    bool isPerSecond_ = true;
    UpdateHook hook_;
};

} // namespace kestrun
