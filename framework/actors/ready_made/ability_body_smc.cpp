#include "framework/actors/ready_made/ability_body_smc.h"

namespace kestrun {

void BasicAbilityCharacterBodySMC::ValidateOrGetStates() {
    CodeWiredMachineComponent::ValidateOrGetStates();
    for (StateField* slot : {&_locomotionState, &_airborneState, &_abilityState, &_disabledState}) slot->State();
}

void BasicAbilityCharacterBodySMC::InitializeSlots(IScriptableObjectPool* pool) {
    for (StateField* slot : {&_locomotionState, &_airborneState, &_abilityState, &_disabledState})
        InitializeSlot(*slot, pool);
}

void BasicAbilityCharacterBodySMC::WireTransitions() {
    using B = BasicAbilityCharacterBodySMC;
    WireSlots({
        {&_locomotionState, &_airborneState, {this, &B::DecideIsNotOnGround}},
        {&_airborneState, &_locomotionState, {this, &B::DecideIsOnGround}},
        {nullptr, &_abilityState, {this, &B::DecideCanAndShouldUseAbility}},
        {&_abilityState, &_locomotionState, {this, &B::DecideAbilityToLocomotion}},
        {&_abilityState, &_airborneState, {this, &B::DecideAbilityToAirborne}},
        {nullptr, &_disabledState, {this, &B::DecideTriggerDisable}},
        {&_disabledState, &_locomotionState, {this, &B::DecideIsNotBusyDisabled}},
    });
}

void BasicAbilityCharacterBodySMC::Describe(engine::TypeBuilder<BasicAbilityCharacterBodySMC>& t) {
    using B = BasicAbilityCharacterBodySMC;
    using engine::FieldAccess;
    t.Base<CodeWiredMachineComponent>()
        .Field<&B::_locomotionState>("_locomotionState", FieldAccess::Private)
        .Field<&B::_airborneState>("_airborneState", FieldAccess::Private)
        .Field<&B::_abilityState>("_abilityState", FieldAccess::Private)
        .Field<&B::_disabledState>("_disabledState", FieldAccess::Private);
}

void VariableBasedAbilityCharacterBodySMC::OnVariableBlackboardReceivedAtEnter() {
    IVariableBlackboard* blackboard = MainBlackboard();
    for (BoolField* field : {&_isOnGround, &_canAndShouldUseAbility, &_disableTrigger, &_isBusyDisabled})
        field->Get(blackboard);
}

bool VariableBasedAbilityCharacterBodySMC::DecideTriggerDisable() {
    if (!_disableTrigger.Value()) return false;
    _disableTrigger.SetValue(false);
    return true;
}

void VariableBasedAbilityCharacterBodySMC::Describe(engine::TypeBuilder<VariableBasedAbilityCharacterBodySMC>& t) {
    using V = VariableBasedAbilityCharacterBodySMC;
    using engine::FieldAccess;
    t.Base<BasicAbilityCharacterBodySMC>()
        .Field<&V::_isOnGround>("_isOnGround", FieldAccess::Private)
        .Field<&V::_canAndShouldUseAbility>("_canAndShouldUseAbility", FieldAccess::Private)
        .Field<&V::_disableTrigger>("_disableTrigger", FieldAccess::Private)
        .Field<&V::_isBusyDisabled>("_isBusyDisabled", FieldAccess::Private);
}

} // namespace kestrun
