#pragma once
// The base of scene states that run one state at a time and switch between
// states: an actor enter runs InitialState (when there is one), a switch
// exits the current state and enters the new one with the component's
// main, and an actor exit exits the current state.

#include "engine/core/objects/interface_ref.h"
#include "framework/actors/core/state_components/mono_state_component.h"

namespace kestrun {

class BranchMonoStateComponent : public InitializedMonoStateComponent {
public:
    IActorState* CurrentState() const { return currentState_.get(); }
    // The state run on enter; none for no state.
    virtual IActorState* InitialState() const = 0;

    static void Describe(engine::TypeBuilder<BranchMonoStateComponent>& t) {
        t.Base<InitializedMonoStateComponent>();
    }

protected:
    void OnActorEnter() override;
    void OnActorExit() override;
    // Nothing when toState is current already.
    void SwitchStateIfNotEntered(IActorState* toState);

private:
    engine::InterfaceRef<IActorState> currentState_;
};

} // namespace kestrun
