#pragma once
// A state asset that runs an authored sub-machine while an actor is in it,
// beside clones of its parallel state assets. The pool comes from the
// actor's blackboard; the sub-machine is evaluated on a countdown on the
// actor's per-frame provider (0 = every frame; the countdown carries over
// from one run to the next). Entered by a main that is no actor, it does
// nothing beyond the base enter and exit.

#include <vector>

#include "framework/actors/core/actor_state_asset.h"
#include "framework/actors/core/runnable_asm.h"
#include "framework/variables/framework_keys_fwd.h"

namespace kestrun {

class SubStateMachineActorState : public ActorState {
public:
    void AddCallbackTransition(const CallbackTransitionInfo& info) { _actorStateMachine.AddCallbackTransition(info); }
    void RemoveCallbackTransition(const CallbackTransitionInfo& info) {
        _actorStateMachine.RemoveCallbackTransition(info);
    }
    RunnableASM& Runnable() { return _actorStateMachine; }
    std::vector<engine::Ref<ActorState>>& ParallelStates() { return _parallelStates; }
    const std::vector<ActorState*>& InstanceStates() const { return _instanceStates; }
    void SetPoolKey(IScriptableObjectPoolCVK* key);
    void SetEvaluateWaitTime(float seconds) { _evaluateWaitTime = seconds; }

    static void Describe(engine::TypeBuilder<SubStateMachineActorState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Countdown();

    engine::Ref<IScriptableObjectPoolCVK> _soPoolCVK;
    IScriptableObjectPool* _soPool = nullptr;
    RunnableASM _actorStateMachine;
    float _evaluateWaitTime = 0.0f;
    std::vector<engine::Ref<ActorState>> _parallelStates;
    std::vector<ActorState*> _instanceStates;
    float _elapsedWaitTime = 0.0f;
};

} // namespace kestrun
