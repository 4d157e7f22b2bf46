#pragma once
// An actor state machine together with its authored data (bindings and
// initial state): what machine components and sub-machine states hold.
//
//   runnable.onInitializeWithData.Subscribe(...);   // add bindings in code
//   if (!runnable.IsInitialized()) runnable.Initialize(soPool);
//   runnable.Begin(actor);  ...  runnable.EvaluateTransitions();  ...  runnable.Finish();

#include "framework/actors/core/machines/actor_state_machine.h"

namespace kestrun {

class RunnableASM {
public:
    // Raises onInitializeWithData first, so the owner can fill the data; a
    // second call adds the bindings again (owners test IsInitialized).
    void Initialize(IScriptableObjectPool* pool);
    void Begin(IMainBehaviour* main) { stateMachine_.Start(main, stateMachineData_.InitialState.get()); }
    void Finish() { stateMachine_.Finish(); }
    void EvaluateTransitions() { stateMachine_.EvaluateTransitions(); }
    bool ContainsTrigger(TriggerActorStateTransition* trigger) const { return stateMachine_.ContainsTrigger(trigger); }
    void PrimeTrigger(TriggerActorStateTransition* trigger) { stateMachine_.PrimeTrigger(trigger); }
    void CancelTrigger(TriggerActorStateTransition* trigger) { stateMachine_.CancelTrigger(trigger); }
    void SetImmediateTransition(TriggerActorStateTransition* trigger) { stateMachine_.SetImmediateTransition(trigger); }
    void SetState(IActorState* state) { stateMachine_.SetState(state); }
    void AddFinishTransition(IActorState* from, IActorState* to) { stateMachine_.AddFinishTransition(from, to); }
    void AddCallbackTransition(const CallbackTransitionInfo& info) { stateMachine_.AddCallbackTransition(info); }
    void RemoveCallbackTransition(const CallbackTransitionInfo& info) { stateMachine_.RemoveCallbackTransition(info); }
    void AddCallbackTransition(IActorState* from, IActorState* to, TransitionPredicate decisionPredicate,
                               TransitionCallbackAction transitionAction, bool disallowReenter);

    ActorStateMachine& StateMachine() { return stateMachine_; }
    const ActorStateMachine& StateMachine() const { return stateMachine_; }
    ActorStateMachineData& Data() { return stateMachineData_; }
    bool IsRunning() const { return stateMachine_.IsRunning(); }
    bool IsInitialized() const { return stateMachine_.IsInitialized(); }

    static void Describe(engine::TypeBuilder<RunnableASM>& t) {
        t.Field<&RunnableASM::stateMachineData_>("_stateMachineData", engine::FieldAccess::Private);
    }

    MulticastAction<ActorStateMachineData*> onInitializeWithData;

    RunnableASM() = default;
    // The machine is never copied: a copy starts with an empty one.
    RunnableASM(const RunnableASM& other) : stateMachineData_(other.stateMachineData_) {}
    RunnableASM& operator=(const RunnableASM& other) {
        stateMachineData_ = other.stateMachineData_;
        return *this;
    }

private:
    ActorStateMachine stateMachine_;
    ActorStateMachineData stateMachineData_;
};

} // namespace kestrun
