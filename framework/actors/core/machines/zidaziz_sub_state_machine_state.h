#pragma once
// A plain state that runs a code-built actor state machine, evaluated once
// per frame on its main's per-frame provider while entered, beside its
// parallel states.
//
//   sub.InitialState = &patrol;
//   sub.Initialize(soPool, bindings, {&alarm});   // once, by the owner
//   sub.CheckoutEnter(actor);  ...  sub.CheckoutExit();

#include <vector>

#include "framework/actors/core/machines/actor_state_machine.h"
#include "engine/core/objects/interface_ref.h"
#include "framework/actors/core/machines/zidaziz_actor_state.h"
#include "framework/foundation/services/update_behaviour.h"

namespace kestrun {

class ZidazizSubStateMachineState : public ZidazizActorState {
public:
    ~ZidazizSubStateMachineState() override;
    void Initialize(IScriptableObjectPool* soPool, const std::vector<ActorStateBinding>& bindings,
                    const std::vector<IActorState*>* parallelStates = nullptr);
    ActorStateMachine& StateMachine() { return stateMachine_; }

    IActorState* InitialState = nullptr;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void Step() { stateMachine_.EvaluateTransitions(); }

    ActorStateMachine stateMachine_;
    std::vector<IActorState*> parallelStates_;
    engine::InterfaceRef<IUpdateBehaviour> subscribedTo_; // null once the provider is destroyed
};

} // namespace kestrun
