/*
 * Builds a machine from authored state slots and transitions registered in code. Initialize
 * prepares the slots, lets the subclass wire its rows into the shared Runnable(), and then hands
 * over to the base, with OnInitializeWithData supplying the starting state.
 */
#include "framework/actors/ready_made/code_wired_machine_component.h"

#include <utility>
#include <vector>

namespace kestrun {

void CodeWiredMachineComponent::Initialize(IScriptableObjectPool* pool) {
    // Slots come before wiring because WireSlots reads their states; the guard keeps a repeated
    // call from adding the transitions twice.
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

void CodeWiredMachineComponent::WireSlots(std::initializer_list<SlotWire> rows) {
    // Caches by slot, not by state, so a slot without a state is also read once. In
    // BasicLivingSMC's table initialState_ heads four rows but State() runs for it a single time.
    std::vector<std::pair<StateField*, IActorState*>> read;
    auto stateOf = [&read](StateField* slot) -> IActorState* {
        if (slot == nullptr) return nullptr;
        for (const auto& [field, state] : read)
            if (field == slot) return state;
        return read.emplace_back(slot, slot->State()).second;
    };
    for (const SlotWire& row : rows) {
        IActorState* from = stateOf(row.from);
        IActorState* to = stateOf(row.to);
        if (row.decide)
            AddDecision(from, to, row.decide);
        else
            WireOnFinish(from, to);
    }
}

} // namespace kestrun
