#include "framework/actors/ready_made/ability_body_smc.h"

namespace kestrun {

void BasicAbilityCharacterBodySMC::ValidateOrGetStates() {
    CodeWiredMachineComponent::ValidateOrGetStates();
    for (StateField* slot : {&locomotionState_, &airborneState_, &abilityState_, &disabledState_}) slot->State();
}

void BasicAbilityCharacterBodySMC::InitializeSlots(IScriptableObjectPool* pool) {
    for (StateField* slot : {&locomotionState_, &airborneState_, &abilityState_, &disabledState_})
        InitializeSlot(*slot, pool);
}

void BasicAbilityCharacterBodySMC::WireTransitions() {
    using B = BasicAbilityCharacterBodySMC;
    WireSlots({
        {&locomotionState_, &airborneState_, {this, &B::DecideIsNotOnGround}},
        {&airborneState_, &locomotionState_, {this, &B::DecideIsOnGround}},
        {nullptr, &abilityState_, {this, &B::DecideCanAndShouldUseAbility}},
        {&abilityState_, &locomotionState_, {this, &B::DecideAbilityToLocomotion}},
        {&abilityState_, &airborneState_, {this, &B::DecideAbilityToAirborne}},
        {nullptr, &disabledState_, {this, &B::DecideTriggerDisable}},
        {&disabledState_, &locomotionState_, {this, &B::DecideIsNotBusyDisabled}},
    });
}

void BasicAbilityCharacterBodySMC::Describe(engine::TypeBuilder<BasicAbilityCharacterBodySMC>& t) {
    using B = BasicAbilityCharacterBodySMC;
    using engine::FieldAccess;
    t.Base<CodeWiredMachineComponent>()
        .Field<&B::locomotionState_>("_locomotionState", FieldAccess::Private)
        .Field<&B::airborneState_>("_airborneState", FieldAccess::Private)
        .Field<&B::abilityState_>("_abilityState", FieldAccess::Private)
        .Field<&B::disabledState_>("_disabledState", FieldAccess::Private);
}

void VariableBasedAbilityCharacterBodySMC::OnVariableBlackboardReceivedAtEnter() {
    IVariableBlackboard* blackboard = MainBlackboard();
    for (BoolField* field : {&isOnGround_, &canAndShouldUseAbility_, &disableTrigger_, &isBusyDisabled_})
        field->Get(blackboard);
}

bool VariableBasedAbilityCharacterBodySMC::DecideTriggerDisable() {
    if (!disableTrigger_.Value()) return false;
    disableTrigger_.SetValue(false);
    return true;
}

void VariableBasedAbilityCharacterBodySMC::Describe(engine::TypeBuilder<VariableBasedAbilityCharacterBodySMC>& t) {
    using V = VariableBasedAbilityCharacterBodySMC;
    using engine::FieldAccess;
    t.Base<BasicAbilityCharacterBodySMC>()
        .Field<&V::isOnGround_>("_isOnGround", FieldAccess::Private)
        .Field<&V::canAndShouldUseAbility_>("_canAndShouldUseAbility", FieldAccess::Private)
        .Field<&V::disableTrigger_>("_disableTrigger", FieldAccess::Private)
        .Field<&V::isBusyDisabled_>("_isBusyDisabled", FieldAccess::Private);
}

} // namespace kestrun
