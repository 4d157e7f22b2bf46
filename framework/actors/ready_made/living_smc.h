#pragma once
// A life cycle through authored states: initial, alive, dying, dead,
// revive, and the afterlife states for an actor that starts (or goes on)
// after death. Transitions are decided by overridable operations; the
// variable-based form reads them from bool variables of the blackboard.
//
//   initial -> start from afterlife alive -> revive -> alive
//   initial -> start from afterlife dead  -> dead
//   initial -> dead | alive
//   alive -> dying -> dead -> revive | start afterlife (no way out)
//
// There are no finish transitions: every change is a decision.

#include "framework/actors/ready_made/code_wired_machine_component.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class BasicLivingSMC : public CodeWiredMachineComponent {
public:
    // Resolves every slot once, after the base behaviour.
    void ValidateOrGetStates() override;

    static void Describe(engine::TypeBuilder<BasicLivingSMC>& t);

    // --- set-up in code (tests, tools)
    StateField& InitialStateSlot() { return initialState_; }
    StateField& StartFromAfterlifeAliveSlot() { return startFromAfterlifeAliveState_; }
    StateField& StartFromAfterlifeDeadSlot() { return startFromAfterlifeDeadState_; }
    StateField& AliveSlot() { return aliveState_; }
    StateField& DyingSlot() { return dyingState_; }
    StateField& DeadSlot() { return deadState_; }
    StateField& ReviveSlot() { return reviveState_; }
    StateField& StartAfterlifeSlot() { return startAfterlifeState_; }

protected:
    virtual bool DecideStartFromAfterlifeDeadToDead() { return true; }
    virtual bool DecideStartFromAfterlifeAliveToAlive() { return true; }
    virtual bool DecideInitialToStartFromAfterlifeAlive() = 0;
    virtual bool DecideInitialToStartFromAfterlifeDead() = 0;
    virtual bool DecideShouldDie() = 0;
    virtual bool DecideIsDyingFinished() = 0;
    virtual bool DecideShouldReviveFromDead() = 0;
    virtual bool DecideRevivalFinished() = 0;
    virtual bool DecideDeadToStartAfterlife() = 0;
    virtual bool DecideImmediateAliveAfterInitial() = 0;
    virtual bool DecideImmediateDeadAfterInitial() = 0;

    StateField& InitialSlot() override { return initialState_; }
    void InitializeSlots(IScriptableObjectPool* pool) override;
    void WireTransitions() override;

private:
    StateField initialState_;
    StateField startFromAfterlifeAliveState_;
    StateField startFromAfterlifeDeadState_;
    StateField aliveState_;
    StateField dyingState_;
    StateField deadState_;
    StateField reviveState_;
    StateField startAfterlifeState_;
};

// The decisions from five bool variables, resolved on every enter; a
// missing variable reads as false.
class VariableBasedLivingSMC : public BasicLivingSMC {
public:
    using BoolField = VariableField<boolCVK, bool>;

    BoolField& ShouldDie() { return shouldDie_; }
    BoolField& IsDead() { return isDead_; }
    BoolField& IsBusyReviving() { return isBusyReviving_; }
    BoolField& IsAfterlife() { return isAfterlife_; }
    BoolField& IsBusyDying() { return isBusyDying_; }

    static void Describe(engine::TypeBuilder<VariableBasedLivingSMC>& t);

protected:
    void OnVariableBlackboardReceivedAtEnter() override;

    bool DecideInitialToStartFromAfterlifeAlive() override { return !isDead_.Value() && isAfterlife_.Value(); }
    bool DecideInitialToStartFromAfterlifeDead() override { return isDead_.Value() && isAfterlife_.Value(); }
    bool DecideShouldDie() override { return shouldDie_.Value(); }
    bool DecideIsDyingFinished() override { return !isBusyDying_.Value(); }
    bool DecideShouldReviveFromDead() override { return !shouldDie_.Value(); }
    bool DecideRevivalFinished() override { return !isBusyReviving_.Value(); }
    bool DecideDeadToStartAfterlife() override { return isAfterlife_.Value(); }
    bool DecideImmediateAliveAfterInitial() override { return !shouldDie_.Value() && !isAfterlife_.Value(); }
    bool DecideImmediateDeadAfterInitial() override { return shouldDie_.Value() && !isAfterlife_.Value(); }

private:
    BoolField shouldDie_;
    BoolField isDead_;
    BoolField isBusyReviving_;
    BoolField isAfterlife_;
    BoolField isBusyDying_;
};

} // namespace kestrun
