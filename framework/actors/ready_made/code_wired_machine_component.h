#pragma once
// The common road of the ready-made machines: state slots are authored
// StateFields, transitions are wired in code, each decided by an
// overridable Decide... operation and heard by OnTransition.
//
//   class DoorSMC : public CodeWiredMachineComponent {
//       StateField _closed, _open;
//       virtual bool DecideOpen() = 0;
//       void WireTransitions() override { WireSlots({{&_closed, &_open, {this, &DoorSMC::DecideOpen}}}); }
//       StateField& InitialSlot() override { return _closed; }
//   };
//
// Initialize: the slots that need the pool are initialized, the code
// transitions wired, then the base machine built with no asset bindings
// and the initial slot's state. Every code transition refuses to re-enter
// the current state, so a decision leading to it never restarts it.

#include <initializer_list>

#include "framework/actors/core/machines/state_machine_component.h"
#include "framework/fields/states/state_field.h"

namespace kestrun {

class CodeWiredMachineComponent : public StateMachineComponent {
public:
    bool HideStateMachine() const override { return true; }
    // A second call wires nothing again: the base refuses it and logs.
    void Initialize(IScriptableObjectPool* pool) override;

    static void Describe(engine::TypeBuilder<CodeWiredMachineComponent>& t) { t.Base<StateMachineComponent>(); }

protected:
    void OnInitializeWithData(ActorStateMachineData* data) override;
    // Empty in every ready-made machine; the hook of each code transition.
    virtual void OnTransition(IMainBehaviour* main, IActorState* from, IActorState* to);

    virtual StateField& InitialSlot() = 0;
    virtual void InitializeSlots(IScriptableObjectPool* pool) = 0;
    virtual void WireTransitions() = 0;

    // A code transition: not waiting for finish, not superseding, never
    // re-entering; no from-state means any state.
    template <class T>
    void Wire(IActorState* from, IActorState* to, T* self, bool (T::*decide)()) {
        AddDecision(from, to, TransitionPredicate(self, decide));
    }
    void WireOnFinish(IActorState* from, IActorState* to) { Runnable().AddFinishTransition(from, to); }

    // A row of a machine's wiring table: the code transition between two
    // slots that decide allows, or with no decision the transition taken
    // when from finishes. No from-slot means any state.
    struct SlotWire {
        StateField* from;
        StateField* to;
        TransitionPredicate decide;
    };
    // Wires the rows in order, reading each slot's state once.
    void WireSlots(std::initializer_list<SlotWire> rows);
    static void InitializeSlot(StateField& slot, IScriptableObjectPool* pool) { slot.InitializeIfNeedsInitialize(pool); }

private:
    void AddDecision(IActorState* from, IActorState* to, TransitionPredicate decide);
};

} // namespace kestrun
