#pragma once
// A state asset that runs an authored sub-machine while an actor is in it,
// beside clones of its parallel state assets. The pool comes from the
// actor's blackboard; the sub-machine is evaluated on a countdown on the
// actor's per-frame provider (0 = every frame; the countdown carries over
// from one run to the next). Entered by a main that is no actor, it does
// nothing beyond the base enter and exit.

#include <vector>

#include "framework/actors/core/machines/actor_state_asset.h"
#include "framework/actors/core/machines/runnable_asm.h"
#include "framework/variables/key_families/framework_keys_fwd.h"

namespace kestrun {

class SubStateMachineActorState : public ActorState {
public:
    void AddCallbackTransition(const CallbackTransitionInfo& info) { actorStateMachine_.AddCallbackTransition(info); }
    void RemoveCallbackTransition(const CallbackTransitionInfo& info) {
        actorStateMachine_.RemoveCallbackTransition(info);
    }
    RunnableASM& Runnable() { return actorStateMachine_; }
    std::vector<engine::Ref<ActorState>>& ParallelStates() { return parallelStates_; }
    const std::vector<ActorState*>& InstanceStates() const { return instanceStates_; }
    void SetPoolKey(IScriptableObjectPoolCVK* key);
    void SetEvaluateWaitTime(float seconds) { evaluateWaitTime_ = seconds; }

    static void Describe(engine::TypeBuilder<SubStateMachineActorState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Countdown();

    engine::Ref<IScriptableObjectPoolCVK> soPoolCVK_;
    IScriptableObjectPool* soPool_ = nullptr;
    RunnableASM actorStateMachine_;
    float evaluateWaitTime_ = 0.0f;
    std::vector<engine::Ref<ActorState>> parallelStates_;
    std::vector<ActorState*> instanceStates_;
    float elapsedWaitTime_ = 0.0f;
};

} // namespace kestrun
