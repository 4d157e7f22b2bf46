/*
 * Keeps the owner's ability flags in step with state entry and with its desire to use an ability.
 * AbilityDesireState resolves the flags and routes desire changes to the virtual OnDesireChanged,
 * where each derived state applies its own rule. ResolveFlags has to run before WatchDesire, which
 * watches the variable it resolved.
 */
#include "framework/effects/abilities/ability_flag_states.h"

namespace kestrun {

void AbilityBranchStates::OnActorEnter() {
    BranchStates::OnActorEnter();
    isBusyExecutingAbility_.Get(VariableBlackboard());
    isBusyExecutingAbility_.SetValue(true);
}

// The base exits first, so the busy flag is still true while it does.
void AbilityBranchStates::OnActorExit() {
    BranchStates::OnActorExit();
    isBusyExecutingAbility_.SetValue(false);
}

void AbilityBranchStates::Describe(engine::TypeBuilder<AbilityBranchStates>& t) {
    t.Base<BranchStates>().Field<&AbilityBranchStates::isBusyExecutingAbility_>("_isBusyExecutingAbility",
                                                                                engine::FieldAccess::Private);
}

void AbilityDesireState::ResolveFlags() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    canAndShouldUseAbility_.Get(blackboard);
    isDesireUseAbility_.Get(blackboard);
    isBusyUsingAbility_.Get(blackboard);
}

void AbilityDesireState::WatchDesire() {
    desireWatch_.Watch(isDesireUseAbility_.Variable, {this, &AbilityDesireState::OnDesireChanged});
}

void AbilityDesireState::Describe(engine::TypeBuilder<AbilityDesireState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&AbilityDesireState::canAndShouldUseAbility_>("_canAndShouldUseAbility", FieldAccess::Private)
        .Field<&AbilityDesireState::isDesireUseAbility_>("_isDesireUseAbility", FieldAccess::Private)
        .Field<&AbilityDesireState::isBusyUsingAbility_>("_isBusyUsingAbility", FieldAccess::Private);
}

// Only ever raises the flag; a desire that comes while busy leaves it as it was.
void CanAndShouldUseAbilityOnDesireState::OnDesireChanged(bool desire) {
    if (desire && !isBusyUsingAbility_.Value()) canAndShouldUseAbility_.SetValue(true);
}

// A desire while busy writes false here, even over an earlier true, while a desire that ends
// writes nothing.
void AbilityOwnerContinueAbilityOnWindowedInputState::OnDesireChanged(bool desire) {
    if (desire) canAndShouldUseAbility_.SetValue(!isBusyUsingAbility_.Value());
}

} // namespace kestrun
