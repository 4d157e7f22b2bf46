/*
 * Runs a code-built machine and its parallel states between enter and exit, stepping the machine
 * from the main's per-frame provider. Initialize has to come first, because OnEnter starts the
 * machine on the bindings given there. The provider is remembered in subscribedTo_, so that exit
 * and destruction unsubscribe from the one that enter used.
 */
#include "framework/actors/core/machines/zidaziz_sub_state_machine_state.h"


namespace kestrun {

// A plain object is no engine object: its step must leave the provider.
ZidazizSubStateMachineState::~ZidazizSubStateMachineState() {
    // Exit clears this reference, so the destructor unsubscribes only when the state is destroyed
    // while still entered.
    if (IUpdateBehaviour* provider = subscribedTo_.get())
        provider->UnsubscribeOnUpdate(Action<>(this, &ZidazizSubStateMachineState::Step));
}

void ZidazizSubStateMachineState::Initialize(IScriptableObjectPool* soPool,
                                             const std::vector<ActorStateBinding>& bindings,
                                             const std::vector<IActorState*>* parallelStates) {
    if (parallelStates != nullptr) {
        // Copies the pointers, not the states: the caller keeps ownership, and each must be
        // non-null and alive through every enter and exit.
        parallelStates_ = *parallelStates;
        for (IActorState* state : parallelStates_)
            if (auto* sub = dynamic_cast<IInitializedSubState*>(state)) sub->Initialize(soPool);
    }
    stateMachine_.Initialize(bindings, soPool);
}

void ZidazizSubStateMachineState::OnEnter() {
    for (IActorState* state : parallelStates_) state->CheckoutEnter(Main());
    stateMachine_.Start(Main(), InitialState);
    subscribedTo_ = UpdateBehaviour();
    if (IUpdateBehaviour* provider = subscribedTo_.get())
        provider->SubscribeOnUpdate(Action<>(this, &ZidazizSubStateMachineState::Step));
}

void ZidazizSubStateMachineState::OnExit() {
    for (IActorState* state : parallelStates_) state->CheckoutExit();
    if (IUpdateBehaviour* provider = subscribedTo_.get())
        provider->UnsubscribeOnUpdate(Action<>(this, &ZidazizSubStateMachineState::Step));
    subscribedTo_ = nullptr;
    // The machine may have stopped by itself before the exit, hence the test.
    if (stateMachine_.IsRunning()) stateMachine_.Finish();
}

} // namespace kestrun
