#include "framework/actors/ready_made/ability_mind_smc.h"

namespace kestrun {

void BasicAbilityCharacterMindSMC::ValidateOrGetStates() {
    CodeWiredMachineComponent::ValidateOrGetStates();
    for (StateField* slot : {&_nothingState, &_moveState, &_abilityState, &_disabledState, &_disabledToNothing})
        slot->State();
}

void BasicAbilityCharacterMindSMC::WireTransitions() {
    using M = BasicAbilityCharacterMindSMC;
    IActorState* nothing = _nothingState.State();
    IActorState* move = _moveState.State();
    IActorState* ability = _abilityState.State();
    Wire(nothing, move, this, &M::DecideIsDetectingMoveTargets);
    Wire(move, nothing, this, &M::DecideIsNotDetectingMoveTargets);
    Wire(nullptr, ability, this, &M::DecideCanAndShouldUseAbility);
    Wire(ability, move, this, &M::DecideAbilityFinishedButHasMoveTargets);
    Wire(ability, nothing, this, &M::DecideAbilityFinishedHasNoMoveTargets);
    IActorState* disabled = _disabledState.State();
    if (disabled == nullptr) return;
    Wire(nullptr, disabled, this, &M::DecideIsDisabled);
    IActorState* disabledToNothing = _disabledToNothing.State();
    if (disabledToNothing == nullptr) {
        Wire(disabled, nothing, this, &M::DecideIsNotDisabled);
        return;
    }
    Wire(disabled, disabledToNothing, this, &M::DecideIsNotDisabled);
    Wire(disabledToNothing, nothing, this, &M::DecideDisableToNothing);
}

void BasicAbilityCharacterMindSMC::Describe(engine::TypeBuilder<BasicAbilityCharacterMindSMC>& t) {
    using M = BasicAbilityCharacterMindSMC;
    using engine::FieldAccess;
    t.Base<CodeWiredMachineComponent>()
        .Field<&M::_nothingState>("_nothingState", FieldAccess::Private)
        .Field<&M::_moveState>("_moveState", FieldAccess::Private)
        .Field<&M::_abilityState>("_abilityState", FieldAccess::Private)
        .Field<&M::_disabledState>("_disabledState", FieldAccess::Private)
        .Field<&M::_disabledToNothing>("_disabledToNothing", FieldAccess::Private);
}

void VariableBasedAbilityCharacterMindSMC::OnVariableBlackboardReceivedAtEnter() {
    IVariableBlackboard* blackboard = MainBlackboard();
    for (BoolField* field : {&_hasMoveTarget, &_canAndShouldUseAbility, &_isDisabled}) field->Get(blackboard);
}

void VariableBasedAbilityCharacterMindSMC::Describe(engine::TypeBuilder<VariableBasedAbilityCharacterMindSMC>& t) {
    using V = VariableBasedAbilityCharacterMindSMC;
    using engine::FieldAccess;
    t.Base<BasicAbilityCharacterMindSMC>()
        .Field<&V::_hasMoveTarget>("_hasMoveTarget", FieldAccess::Private)
        .Field<&V::_canAndShouldUseAbility>("_canAndShouldUseAbility", FieldAccess::Private)
        .Field<&V::_isDisabled>("_isDisabled", FieldAccess::Private);
}

} // namespace kestrun
