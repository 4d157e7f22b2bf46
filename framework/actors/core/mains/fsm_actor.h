#pragma once
// An actor whose begin and stop are a root state machine:
//
//   initialize --finish--> inactive --begin--> beginning --finish--> active
//   active --stop--> stopping --finish--> inactive
//
// Begin sets running at once and sets the beginning state; the running
// states are entered only when the machine reaches the active state (and
// exited when it reaches inactive again). The machine is evaluated every
// frame once the actor is initialised, running or not.

#include <vector>

#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/machines/actor_state_machine.h"
#include "framework/foundation/events/action_key.h"
#include "framework/foundation/services/frame_events.h"
#include "framework/foundation/services/update_behaviour.h"

namespace kestrun {

class FSMActor : public Actor, public IUpdateBehaviour, public IFixedUpdateBehaviour, public IActionKeyInvokable<> {
public:
    void SubscribeOnUpdate(Action<> action) override;
    void UnsubscribeOnUpdate(const Action<>& action) override;
    void SubscribeOnFixedUpdate(Action<> action) override;
    void UnsubscribeOnFixedUpdate(const Action<>& action) override;
    void Invoke(ActionKey<>* key) override;
    void Begin() override;
    void Stop() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    ActorStateMachine& RootStateMachine() { return rootStateMachine_; }
    // --- authored set-up (content sets the fields; these are for code)
    StateField& initializeState() { return initializeState_; }
    StateField& beginningState() { return beginningState_; }
    StateField& stoppingState() { return stoppingState_; }
    StateField& inactiveState() { return inactiveState_; }
    StateField& activeState() { return activeState_; }
    void SetKeys(ActionKey<>* initializeKey, ActionKey<>* beginKey, ActionKey<>* stopKey);

    static void Describe(engine::TypeBuilder<FSMActor>& t);

protected:
    void InitializeAction() override;
    void FinishAction() override;
    virtual void OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings);
    virtual bool OnEvaluateBegin() { return false; }
    virtual bool OnEvaluateStop() { return false; }
    virtual void OnTransitionToBeginning(IMainBehaviour* main, IActorState* from, IActorState* to) {
        (void)main, (void)from, (void)to;
    }
    virtual void OnTransitionToStopping(IMainBehaviour* main, IActorState* from, IActorState* to) {
        (void)main, (void)from, (void)to;
    }

private:
    FrameEvents frameEvents_;
    bool EvaluateBegin() { return OnEvaluateBegin(); }
    bool EvaluateStop() { return OnEvaluateStop(); }
    void OnRootTransition(IActorState* from, IActorState* to, IActorStateTransition* transition);
    bool Reached(IActorState* instance, StateField& slot);

    engine::Ref<ActionKey<>> initializeKey_;
    engine::Ref<ActionKey<>> beginKey_;
    engine::Ref<ActionKey<>> stopKey_;
    StateField initializeState_;
    StateField beginningState_;
    StateField stoppingState_;
    StateField inactiveState_;
    StateField activeState_;
    ActorStateMachine rootStateMachine_;
    bool isTrackingForActiveAfterBeginning_ = false;
    bool isTrackingForInactiveAfterStopping_ = false;
    bool isSubscribedToRoot_ = false;
};

// FSMActor with authored transition assets for inactive to beginning and
// active to stopping, in place of the code callbacks.
class AutoFSMActor : public FSMActor {
public:
    void SetTransitions(ActorStateTransition* inactiveToBeginning, ActorStateTransition* activeToStopping) {
        inactiveToBeginningTransition_ = inactiveToBeginning;
        activeToStoppingTransition_ = activeToStopping;
    }

    static void Describe(engine::TypeBuilder<AutoFSMActor>& t);

protected:
    void OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings) override;

private:
    engine::Ref<ActorStateTransition> inactiveToBeginningTransition_;
    engine::Ref<ActorStateTransition> activeToStoppingTransition_;
};

} // namespace kestrun
