/*
 * Passes the enter and exit of this state on to a machine component found through a blackboard
 * key. Both hooks call LookUp for themselves and share no stored result.
 */
#include "framework/actors/core/machines/linked_sub_state_machine_actor_state.h"

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

// A missing key, variable or component is a miss: logged, nothing entered.
StateMachineComponent* LinkedSubStateMachineActorState::LookUp() const {
    // An unset key leaves the component null and so ends in the same error as an empty variable.
    const StateMachineComponentCVK* key = stateMachineComponent_.get();
    StateMachineComponent* component = nullptr;
    if (key != nullptr)
        if (auto variable = key->Get(VariableBlackboard())) component = variable->Value().get();
    if (component == nullptr)
        engine::Debug::LogError(name() + " found no state machine component in the blackboard of " +
                                    MainText(Main()),
                                this);
    return component;
}

void LinkedSubStateMachineActorState::OnActorEnter() {
    if (StateMachineComponent* component = LookUp()) component->CheckoutEnter(Main());
}

void LinkedSubStateMachineActorState::OnActorExit() {
    // A miss on enter is not remembered: if the component is still missing here, the error is
    // logged a second time.
    if (StateMachineComponent* component = LookUp()) component->CheckoutExit();
}

void LinkedSubStateMachineActorState::Describe(engine::TypeBuilder<LinkedSubStateMachineActorState>& t) {
    t.Base<ActorState>().Field<&LinkedSubStateMachineActorState::stateMachineComponent_>(
        "_stateMachineComponent", engine::FieldAccess::Private);
}

} // namespace kestrun
