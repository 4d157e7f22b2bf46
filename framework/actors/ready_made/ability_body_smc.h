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
#include "framework/fields/variable_field.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {

class BasicAbilityCharacterBodySMC : public CodeWiredMachineComponent {
public:
    void ValidateOrGetStates() override;

    static void Describe(engine::TypeBuilder<BasicAbilityCharacterBodySMC>& t);

    // --- set-up in code (tests, tools)
    StateField& LocomotionSlot() { return _locomotionState; }
    StateField& AirborneSlot() { return _airborneState; }
    StateField& AbilitySlot() { return _abilityState; }
    StateField& DisabledSlot() { return _disabledState; }

protected:
    virtual bool DecideIsNotOnGround() = 0;
    virtual bool DecideIsOnGround() = 0;
    virtual bool DecideCanAndShouldUseAbility() = 0;
    virtual bool DecideAbilityToLocomotion() { return !DecideCanAndShouldUseAbility() && DecideIsOnGround(); }
    virtual bool DecideAbilityToAirborne() { return !DecideCanAndShouldUseAbility() && DecideIsNotOnGround(); }
    virtual bool DecideTriggerDisable() = 0;
    virtual bool DecideIsNotBusyDisabled() = 0;

    StateField& InitialSlot() override { return _locomotionState; }
    void InitializeSlots(IScriptableObjectPool* pool) override;
    void WireTransitions() override;

private:
    StateField _locomotionState;
    StateField _airborneState;
    StateField _abilityState;
    StateField _disabledState;
};

// The decisions from four bool variables, resolved on every enter; a
// missing variable reads as false. The disable trigger is used up by the
// decision that reads it.
class VariableBasedAbilityCharacterBodySMC : public BasicAbilityCharacterBodySMC {
public:
    using BoolField = VariableField<boolCVK, bool>;

    BoolField& IsOnGround() { return _isOnGround; }
    BoolField& CanAndShouldUseAbility() { return _canAndShouldUseAbility; }
    BoolField& DisableTrigger() { return _disableTrigger; }
    BoolField& IsBusyDisabled() { return _isBusyDisabled; }

    static void Describe(engine::TypeBuilder<VariableBasedAbilityCharacterBodySMC>& t);

protected:
    void OnVariableBlackboardReceivedAtEnter() override;

    bool DecideIsNotOnGround() override { return !_isOnGround.Value(); }
    bool DecideIsOnGround() override { return _isOnGround.Value(); }
    bool DecideCanAndShouldUseAbility() override {
        return _canAndShouldUseAbility.Value() && !_isBusyDisabled.Value();
    }
    bool DecideTriggerDisable() override;
    bool DecideIsNotBusyDisabled() override { return !_isBusyDisabled.Value(); }

private:
    BoolField _isOnGround;
    BoolField _canAndShouldUseAbility;
    BoolField _disableTrigger;
    BoolField _isBusyDisabled;
};

} // namespace kestrun
