#include "framework/actors/core/zidaziz_sub_state_machine_state.h"


namespace kestrun {

// A plain object is no engine object: its step must leave the provider.
ZidazizSubStateMachineState::~ZidazizSubStateMachineState() {
    if (IUpdateBehaviour* provider = subscribedTo_.get())
        provider->UnsubscribeOnUpdate(Action<>(this, &ZidazizSubStateMachineState::Step));
}

void ZidazizSubStateMachineState::Initialize(IScriptableObjectPool* soPool,
                                             const std::vector<ActorStateBinding>& bindings,
                                             const std::vector<IActorState*>* parallelStates) {
    if (parallelStates != nullptr) {
        _parallelStates = *parallelStates;
        for (IActorState* state : _parallelStates)
            if (auto* sub = dynamic_cast<IInitializedSubState*>(state)) sub->Initialize(soPool);
    }
    _stateMachine.Initialize(bindings, soPool);
}

void ZidazizSubStateMachineState::OnEnter() {
    for (IActorState* state : _parallelStates) state->CheckoutEnter(Main());
    _stateMachine.Start(Main(), InitialState);
    subscribedTo_ = UpdateBehaviour();
    if (IUpdateBehaviour* provider = subscribedTo_.get())
        provider->SubscribeOnUpdate(Action<>(this, &ZidazizSubStateMachineState::Step));
}

void ZidazizSubStateMachineState::OnExit() {
    for (IActorState* state : _parallelStates) state->CheckoutExit();
    if (IUpdateBehaviour* provider = subscribedTo_.get())
        provider->UnsubscribeOnUpdate(Action<>(this, &ZidazizSubStateMachineState::Step));
    subscribedTo_ = nullptr;
    if (_stateMachine.IsRunning()) _stateMachine.Finish();
}

} // namespace kestrun
