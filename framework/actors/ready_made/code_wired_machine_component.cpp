#include "framework/actors/ready_made/code_wired_machine_component.h"

namespace kestrun {

void CodeWiredMachineComponent::Initialize(IScriptableObjectPool* pool) {
    if (!IsInitialized()) {
        InitializeSlots(pool);
        WireTransitions();
    }
    StateMachineComponent::Initialize(pool);
}

void CodeWiredMachineComponent::OnInitializeWithData(ActorStateMachineData* data) {
    data->Bindings.clear();
    data->InitialState = InitialSlot().State();
}

void CodeWiredMachineComponent::OnTransition(IMainBehaviour* main, IActorState* from, IActorState* to) {
    (void)main, (void)from, (void)to;
}

void CodeWiredMachineComponent::AddDecision(IActorState* from, IActorState* to, TransitionPredicate decide) {
    Runnable().AddCallbackTransition(
        from, to, std::move(decide),
        TransitionCallbackAction(this, &CodeWiredMachineComponent::OnTransition), true);
}

} // namespace kestrun
