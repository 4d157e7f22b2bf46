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
#include "framework/fields/variable_field.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {

class BasicLivingSMC : public CodeWiredMachineComponent {
public:
    // Resolves every slot once, after the base behaviour.
    void ValidateOrGetStates() override;

    static void Describe(engine::TypeBuilder<BasicLivingSMC>& t);

    // --- set-up in code (tests, tools)
    StateField& InitialStateSlot() { return _initialState; }
    StateField& StartFromAfterlifeAliveSlot() { return _startFromAfterlifeAliveState; }
    StateField& StartFromAfterlifeDeadSlot() { return _startFromAfterlifeDeadState; }
    StateField& AliveSlot() { return _aliveState; }
    StateField& DyingSlot() { return _dyingState; }
    StateField& DeadSlot() { return _deadState; }
    StateField& ReviveSlot() { return _reviveState; }
    StateField& StartAfterlifeSlot() { return _startAfterlifeState; }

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

    StateField& InitialSlot() override { return _initialState; }
    void InitializeSlots(IScriptableObjectPool* pool) override;
    void WireTransitions() override;

private:
    StateField _initialState;
    StateField _startFromAfterlifeAliveState;
    StateField _startFromAfterlifeDeadState;
    StateField _aliveState;
    StateField _dyingState;
    StateField _deadState;
    StateField _reviveState;
    StateField _startAfterlifeState;
};

// The decisions from five bool variables, resolved on every enter; a
// missing variable reads as false.
class VariableBasedLivingSMC : public BasicLivingSMC {
public:
    using BoolField = VariableField<boolCVK, bool>;

    BoolField& ShouldDie() { return _shouldDie; }
    BoolField& IsDead() { return _isDead; }
    BoolField& IsBusyReviving() { return _isBusyReviving; }
    BoolField& IsAfterlife() { return _isAfterlife; }
    BoolField& IsBusyDying() { return _isBusyDying; }

    static void Describe(engine::TypeBuilder<VariableBasedLivingSMC>& t);

protected:
    void OnVariableBlackboardReceivedAtEnter() override;

    bool DecideInitialToStartFromAfterlifeAlive() override { return !_isDead.Value() && _isAfterlife.Value(); }
    bool DecideInitialToStartFromAfterlifeDead() override { return _isDead.Value() && _isAfterlife.Value(); }
    bool DecideShouldDie() override { return _shouldDie.Value(); }
    bool DecideIsDyingFinished() override { return !_isBusyDying.Value(); }
    bool DecideShouldReviveFromDead() override { return !_shouldDie.Value(); }
    bool DecideRevivalFinished() override { return !_isBusyReviving.Value(); }
    bool DecideDeadToStartAfterlife() override { return _isAfterlife.Value(); }
    bool DecideImmediateAliveAfterInitial() override { return !_shouldDie.Value() && !_isAfterlife.Value(); }
    bool DecideImmediateDeadAfterInitial() override { return _shouldDie.Value() && !_isAfterlife.Value(); }

private:
    BoolField _shouldDie;
    BoolField _isDead;
    BoolField _isBusyReviving;
    BoolField _isAfterlife;
    BoolField _isBusyDying;
};

} // namespace kestrun
