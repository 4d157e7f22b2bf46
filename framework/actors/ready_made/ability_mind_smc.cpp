#include "framework/actors/ready_made/ability_mind_smc.h"

namespace kestrun {

void BasicAbilityCharacterMindSMC::ValidateOrGetStates() {
    CodeWiredMachineComponent::ValidateOrGetStates();
    for (StateField* slot : {&nothingState_, &moveState_, &abilityState_, &disabledState_, &disabledToNothing_})
        slot->State();
}

void BasicAbilityCharacterMindSMC::WireTransitions() {
    using M = BasicAbilityCharacterMindSMC;
    IActorState* nothing = nothingState_.State();
    IActorState* move = moveState_.State();
    IActorState* ability = abilityState_.State();
    Wire(nothing, move, this, &M::DecideIsDetectingMoveTargets);
    Wire(move, nothing, this, &M::DecideIsNotDetectingMoveTargets);
    Wire(nullptr, ability, this, &M::DecideCanAndShouldUseAbility);
    Wire(ability, move, this, &M::DecideAbilityFinishedButHasMoveTargets);
    Wire(ability, nothing, this, &M::DecideAbilityFinishedHasNoMoveTargets);
    IActorState* disabled = disabledState_.State();
    if (disabled == nullptr) return;
    Wire(nullptr, disabled, this, &M::DecideIsDisabled);
    IActorState* disabledToNothing = disabledToNothing_.State();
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
        .Field<&M::nothingState_>("_nothingState", FieldAccess::Private)
        .Field<&M::moveState_>("_moveState", FieldAccess::Private)
        .Field<&M::abilityState_>("_abilityState", FieldAccess::Private)
        .Field<&M::disabledState_>("_disabledState", FieldAccess::Private)
        .Field<&M::disabledToNothing_>("_disabledToNothing", FieldAccess::Private);
}

void VariableBasedAbilityCharacterMindSMC::OnVariableBlackboardReceivedAtEnter() {
    IVariableBlackboard* blackboard = MainBlackboard();
    for (BoolField* field : {&hasMoveTarget_, &canAndShouldUseAbility_, &isDisabled_}) field->Get(blackboard);
}

void VariableBasedAbilityCharacterMindSMC::Describe(engine::TypeBuilder<VariableBasedAbilityCharacterMindSMC>& t) {
    using V = VariableBasedAbilityCharacterMindSMC;
    using engine::FieldAccess;
    t.Base<BasicAbilityCharacterMindSMC>()
        .Field<&V::hasMoveTarget_>("_hasMoveTarget", FieldAccess::Private)
        .Field<&V::canAndShouldUseAbility_>("_canAndShouldUseAbility", FieldAccess::Private)
        .Field<&V::isDisabled_>("_isDisabled", FieldAccess::Private);
}

} // namespace kestrun
