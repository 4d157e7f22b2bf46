#pragma once
// A state asset that runs a machine component found in the actor's
// blackboard: the component is entered with the actor when the state is,
// and exited when the state is left. The component is looked up again on
// exit, so a variable changed in between exits the component it now names.

#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/machines/actor_state_asset.h"

namespace kestrun {

class LinkedSubStateMachineActorState : public ActorState {
public:
    void SetStateMachineComponentKey(StateMachineComponentCVK* key) { stateMachineComponent_ = key; }

    static void Describe(engine::TypeBuilder<LinkedSubStateMachineActorState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    StateMachineComponent* LookUp() const;

    engine::Ref<StateMachineComponentCVK> stateMachineComponent_;
};

} // namespace kestrun
