#pragma once
// An actor state machine together with its authored data (bindings and
// initial state): what machine components and sub-machine states hold.
//
//   runnable.onInitializeWithData.Subscribe(...);   // add bindings in code
//   if (!runnable.IsInitialized()) runnable.Initialize(soPool);
//   runnable.Begin(actor);  ...  runnable.EvaluateTransitions();  ...  runnable.Finish();

#include "framework/actors/core/actor_state_machine.h"

namespace kestrun {

class RunnableASM {
public:
    // Raises onInitializeWithData first, so the owner can fill the data; a
    // second call adds the bindings again (owners test IsInitialized).
    void Initialize(IScriptableObjectPool* pool);
    void Begin(IMainBehaviour* main) { _stateMachine.Start(main, _stateMachineData.InitialState.get()); }
    void Finish() { _stateMachine.Finish(); }
    void EvaluateTransitions() { _stateMachine.EvaluateTransitions(); }
    bool ContainsTrigger(TriggerActorStateTransition* trigger) const { return _stateMachine.ContainsTrigger(trigger); }
    void PrimeTrigger(TriggerActorStateTransition* trigger) { _stateMachine.PrimeTrigger(trigger); }
    void CancelTrigger(TriggerActorStateTransition* trigger) { _stateMachine.CancelTrigger(trigger); }
    void SetImmediateTransition(TriggerActorStateTransition* trigger) { _stateMachine.SetImmediateTransition(trigger); }
    void SetState(IActorState* state) { _stateMachine.SetState(state); }
    void AddFinishTransition(IActorState* from, IActorState* to) { _stateMachine.AddFinishTransition(from, to); }
    void AddCallbackTransition(const CallbackTransitionInfo& info) { _stateMachine.AddCallbackTransition(info); }
    void RemoveCallbackTransition(const CallbackTransitionInfo& info) { _stateMachine.RemoveCallbackTransition(info); }
    void AddCallbackTransition(IActorState* from, IActorState* to, TransitionPredicate decisionPredicate,
                               TransitionCallbackAction transitionAction, bool disallowReenter);

    ActorStateMachine& StateMachine() { return _stateMachine; }
    const ActorStateMachine& StateMachine() const { return _stateMachine; }
    ActorStateMachineData& Data() { return _stateMachineData; }
    bool IsRunning() const { return _stateMachine.IsRunning(); }
    bool IsInitialized() const { return _stateMachine.IsInitialized(); }

    static void Describe(engine::TypeBuilder<RunnableASM>& t) {
        t.Field<&RunnableASM::_stateMachineData>("_stateMachineData", engine::FieldAccess::Private);
    }

    MulticastAction<ActorStateMachineData*> onInitializeWithData;

    RunnableASM() = default;
    // The machine is never copied: a copy starts with an empty one.
    RunnableASM(const RunnableASM& other) : _stateMachineData(other._stateMachineData) {}
    RunnableASM& operator=(const RunnableASM& other) {
        _stateMachineData = other._stateMachineData;
        return *this;
    }

private:
    ActorStateMachine _stateMachine;
    ActorStateMachineData _stateMachineData;
};

} // namespace kestrun
