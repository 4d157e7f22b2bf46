#pragma once
// An ability cycle: the abilities of a list run one after another (the
// iteration runner underneath), each one ending itself early through its
// own allow-transition flag while the owner may continue; and a cycle
// index that advances when the owner wants an ability again within a
// window after it stopped using one.
//
//   AbilityCycleExecutionState      _allowTransitionToAbilityCVK "canChain" (in each ability)
//   AbilityCycleContinueState       _cycleIndex "cycle", _duration "window", _elapsed "windowTime",
//                                   _desireUseAbility "wantsAbility", _isUsingAbility "usingAbility"
//   OnExitResetContinueCycleCounterState  _cycleContinueElapsed "windowTime" (reset at its exit)
//
// The continue window counts down only while the owner is not using an
// ability, and allows one advance per window.

#include <memory>

#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/abilities/iteration_main_behaviour_execution_state.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class AbilityCycleExecutionState : public IterationMainBehaviourExecutionState {
public:
    static void Describe(engine::TypeBuilder<AbilityCycleExecutionState>& t);

protected:
    void OnAfterCurrentChanged() override;
    void OnActorExit() override;

private:
    void ReleaseWatches();
    void OnAllowTransitionChanged(bool);
    void OnCanContinueChanged(bool);
    bool Allowed() const { return allowTransitionToAbility_ && allowTransitionToAbility_->Value(); }

    engine::Ref<boolCVK> allowTransitionToAbilityCVK_;
    std::shared_ptr<IVariable<bool>> allowTransitionToAbility_;
    bool registeredToTransition_ = false;
    bool registeredForContinue_ = false;
    ValueWatch<bool> allowWatch_;
    ValueWatch<bool> continueWatch_;
};

class AbilityCycleContinueState : public MonoStateComponent {
public:
    using ListField = VariableField<IListSceneObjectCVK, ListOf<SceneObjectRef>, ListOf<SceneObjectRef>>;

    static void Describe(engine::TypeBuilder<AbilityCycleContinueState>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnUsingAbilityChanged(bool value);
    void OnDesireChanged(bool value);
    void Countdown();

    VariableField<intCVK, int> cycleIndex_;
    VariableField<floatCVK, float> duration_;
    VariableField<floatCVK, float> elapsed_;
    VariableField<boolCVK, bool> desireUseAbility_;
    VariableField<boolCVK, bool> isUsingAbility_;
    ListField executedTemplates_;
    bool isRegistered_ = false;
    bool canTriggerCycleContinue_ = false;
    ValueWatch<bool> usingWatch_;
    ValueWatch<bool> desireWatch_;
    UpdateHook countdown_;
};

class OnExitResetContinueCycleCounterState : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<OnExitResetContinueCycleCounterState>& t);

protected:
    void OnGetVariablesFromActor() override { cycleContinueElapsed_.Get(VariableBlackboard()); }
    void OnActorEnter() override { FinishIfNot(); }
    void OnActorExit() override { cycleContinueElapsed_.SetValue(0.0f); }

private:
    VariableField<floatCVK, float> cycleContinueElapsed_;
};

} // namespace kestrun
