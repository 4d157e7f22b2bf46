#pragma once
// A state component that runs a whole actor state machine on the main that
// entered it, beside a list of parallel states. It evaluates its machine on
// a countdown (once per frame at most), or only when a subclass asks.
//
//   enter: parallel states entered, machine begun, per-frame step subscribed
//   exit:  step removed, machine finished, parallel states exited
//
// The countdown must drop below zero: 0.5 s at 0.125 s a frame evaluates in
// running frames 1, 6, 11. It carries over from one run to the next.

#include <vector>

#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/actors/core/machines/runnable_asm.h"

namespace kestrun {

class StateMachineComponent : public MonoStateComponent, public IInitializedSubState {
public:
    const std::string& name() const override { return MonoStateComponent::name(); }
    bool IsInitialized() const override { return isInitialized_; }
    void Initialize(IScriptableObjectPool* pool) override;
    virtual bool HideStateMachine() const { return false; }
    virtual bool ForceManualUpdate() const { return false; }

    ActorStateMachine& StateMachine() { return actorStateMachine_.StateMachine(); }
    RunnableASM& Runnable() { return actorStateMachine_; }
    void SetState(IActorState* state) { actorStateMachine_.SetState(state); }
    void Evaluate();

    void SetEvaluateWaitTime(float seconds) { evaluateWaitTime_ = seconds; }
    void SetManualUpdate(bool on) { isManualUpdate_ = on; }
    std::vector<engine::Ref<MonoStateComponent>>& ParallelStates() { return parallelStates_; }

    static void Describe(engine::TypeBuilder<StateMachineComponent>& t);

protected:
    virtual void OnInitializeWithData(ActorStateMachineData* data) { (void)data; }
    virtual void OnVariableBlackboardReceivedAtEnter() {}
    virtual void OnBeforeEvaluate() {}
    virtual void OnAfterEvaluate() {}

    void OnGetVariablesFromAny() override;
    void OnRecursiveDataUpdate(IMainBehaviour* main) override;
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;

    IVariableBlackboard* MainBlackboard() const { return mainBlackboard_; }
    IMainBehaviour* CurrentActor() const { return currentActor_.get(); }

private:
    bool IsManual() const { return isManualUpdate_ || ForceManualUpdate(); }
    IUpdateBehaviour* StepProvider() const;
    void Step();

    RunnableASM actorStateMachine_;
    bool isManualUpdate_ = false;
    float evaluateWaitTime_ = 0.0f;
    float elapsedWaitTime_ = 0.0f;
    bool isInitialized_ = false;
    std::vector<engine::Ref<MonoStateComponent>> parallelStates_;
    engine::InterfaceRef<IMainBehaviour> currentActor_;
    IVariableBlackboard* mainBlackboard_ = nullptr;
};

} // namespace kestrun
