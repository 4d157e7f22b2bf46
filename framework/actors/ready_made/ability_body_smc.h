#pragma once
// The body of a character with abilities: locomotion on the ground,
// airborne off it, an ability from any state, and a disabled state from
// any state. The variable-based form answers from bool variables.
//
//   locomotion <-> airborne        (on the ground or not)
//   any -> ability -> locomotion | airborne   (once the ability is off)
//   any -> disabled -> locomotion  (a one-shot trigger; out when not busy)
//
// Any-state decisions are tried in order and the first that holds wins,
// even when it leads to the current state (then nothing changes): in the
// ability state a held ability decision keeps the disable trigger set.

#include "framework/actors/ready_made/code_wired_machine_component.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class BasicAbilityCharacterBodySMC : public CodeWiredMachineComponent {
public:
    void ValidateOrGetStates() override;

    static void Describe(engine::TypeBuilder<BasicAbilityCharacterBodySMC>& t);

    // --- set-up in code (tests, tools)
    StateField& LocomotionSlot() { return locomotionState_; }
    StateField& AirborneSlot() { return airborneState_; }
    StateField& AbilitySlot() { return abilityState_; }
    StateField& DisabledSlot() { return disabledState_; }

protected:
    virtual bool DecideIsNotOnGround() = 0;
    virtual bool DecideIsOnGround() = 0;
    virtual bool DecideCanAndShouldUseAbility() = 0;
    virtual bool DecideAbilityToLocomotion() { return !DecideCanAndShouldUseAbility() && DecideIsOnGround(); }
    virtual bool DecideAbilityToAirborne() { return !DecideCanAndShouldUseAbility() && DecideIsNotOnGround(); }
    virtual bool DecideTriggerDisable() = 0;
    virtual bool DecideIsNotBusyDisabled() = 0;

    StateField& InitialSlot() override { return locomotionState_; }
    void InitializeSlots(IScriptableObjectPool* pool) override;
    void WireTransitions() override;

private:
    StateField locomotionState_;
    StateField airborneState_;
    StateField abilityState_;
    StateField disabledState_;
};

// The decisions from four bool variables, resolved on every enter; a
// missing variable reads as false. The disable trigger is used up by the
// decision that reads it.
class VariableBasedAbilityCharacterBodySMC : public BasicAbilityCharacterBodySMC {
public:
    using BoolField = VariableField<boolCVK, bool>;

    BoolField& IsOnGround() { return isOnGround_; }
    BoolField& CanAndShouldUseAbility() { return canAndShouldUseAbility_; }
    BoolField& DisableTrigger() { return disableTrigger_; }
    BoolField& IsBusyDisabled() { return isBusyDisabled_; }

    static void Describe(engine::TypeBuilder<VariableBasedAbilityCharacterBodySMC>& t);

protected:
    void OnVariableBlackboardReceivedAtEnter() override;

    bool DecideIsNotOnGround() override { return !isOnGround_.Value(); }
    bool DecideIsOnGround() override { return isOnGround_.Value(); }
    bool DecideCanAndShouldUseAbility() override {
        return canAndShouldUseAbility_.Value() && !isBusyDisabled_.Value();
    }
    bool DecideTriggerDisable() override;
    bool DecideIsNotBusyDisabled() override { return !isBusyDisabled_.Value(); }

private:
    BoolField isOnGround_;
    BoolField canAndShouldUseAbility_;
    BoolField disableTrigger_;
    BoolField isBusyDisabled_;
};

} // namespace kestrun
