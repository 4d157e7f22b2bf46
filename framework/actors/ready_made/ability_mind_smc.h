#pragma once
// The mind of a character with abilities: nothing to do, moving toward
// detected targets, using an ability from any state, and (when a disabled
// state is authored) disabled from any state.
//
//   nothing <-> move               (move targets detected or not)
//   any -> ability -> move | nothing
//   any -> disabled -> disabled to nothing -> nothing
//
// Whether the disabled transitions exist is decided once, when the machine
// initializes: without a disabled state there are none, and without a
// disabled-to-nothing state the disabled state leads straight to nothing.

#include "framework/actors/ready_made/code_wired_machine_component.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class BasicAbilityCharacterMindSMC : public CodeWiredMachineComponent {
public:
    void ValidateOrGetStates() override;

    static void Describe(engine::TypeBuilder<BasicAbilityCharacterMindSMC>& t);

    // --- set-up in code (tests, tools)
    StateField& NothingSlot() { return nothingState_; }
    StateField& MoveSlot() { return moveState_; }
    StateField& AbilitySlot() { return abilityState_; }
    StateField& DisabledSlot() { return disabledState_; }
    StateField& DisabledToNothingSlot() { return disabledToNothing_; }

protected:
    virtual bool DecideIsDetectingMoveTargets() = 0;
    virtual bool DecideCanAndShouldUseAbility() = 0;
    virtual bool DecideAbilityFinishedButHasMoveTargets() = 0;
    virtual bool DecideAbilityFinishedHasNoMoveTargets() = 0;
    virtual bool DecideIsDisabled() = 0;
    virtual bool DecideDisableToNothing() = 0;

    StateField& InitialSlot() override { return moveState_; }
    void InitializeSlots(IScriptableObjectPool* pool) override { (void)pool; }
    void WireTransitions() override;

private:
    // Fixed: the negations of the two overridable decisions.
    bool DecideIsNotDetectingMoveTargets() { return !DecideIsDetectingMoveTargets(); }
    bool DecideIsNotDisabled() { return !DecideIsDisabled(); }

    StateField nothingState_;
    StateField moveState_;
    StateField abilityState_;
    StateField disabledState_;
    StateField disabledToNothing_;
};

// The decisions from three bool variables, resolved on every enter; a
// missing variable reads as false.
class VariableBasedAbilityCharacterMindSMC : public BasicAbilityCharacterMindSMC {
public:
    using BoolField = VariableField<boolCVK, bool>;

    BoolField& HasMoveTarget() { return hasMoveTarget_; }
    BoolField& CanAndShouldUseAbility() { return canAndShouldUseAbility_; }
    BoolField& IsDisabled() { return isDisabled_; }

    static void Describe(engine::TypeBuilder<VariableBasedAbilityCharacterMindSMC>& t);

protected:
    void OnVariableBlackboardReceivedAtEnter() override;

    bool DecideIsDetectingMoveTargets() override { return hasMoveTarget_.Value() && !canAndShouldUseAbility_.Value(); }
    bool DecideCanAndShouldUseAbility() override { return canAndShouldUseAbility_.Value(); }
    bool DecideAbilityFinishedButHasMoveTargets() override {
        return !canAndShouldUseAbility_.Value() && hasMoveTarget_.Value();
    }
    bool DecideAbilityFinishedHasNoMoveTargets() override {
        return !canAndShouldUseAbility_.Value() && !hasMoveTarget_.Value();
    }
    bool DecideIsDisabled() override { return isDisabled_.Value(); }
    bool DecideDisableToNothing() override { return !isDisabled_.Value(); }

private:
    BoolField hasMoveTarget_;
    BoolField canAndShouldUseAbility_;
    BoolField isDisabled_;
};

} // namespace kestrun
