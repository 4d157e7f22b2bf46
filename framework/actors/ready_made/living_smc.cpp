#include "framework/actors/ready_made/living_smc.h"

namespace kestrun {

void BasicLivingSMC::ValidateOrGetStates() {
    CodeWiredMachineComponent::ValidateOrGetStates();
    for (StateField* slot : {&_initialState, &_startFromAfterlifeAliveState, &_startFromAfterlifeDeadState,
                             &_aliveState, &_dyingState, &_deadState, &_reviveState, &_startAfterlifeState})
        slot->State();
}

void BasicLivingSMC::InitializeSlots(IScriptableObjectPool* pool) {
    for (StateField* slot : {&_aliveState, &_dyingState, &_deadState, &_reviveState}) InitializeSlot(*slot, pool);
}

void BasicLivingSMC::WireTransitions() {
    using L = BasicLivingSMC;
    IActorState* initial = _initialState.State();
    IActorState* afterlifeAlive = _startFromAfterlifeAliveState.State();
    IActorState* afterlifeDead = _startFromAfterlifeDeadState.State();
    IActorState* alive = _aliveState.State();
    IActorState* dying = _dyingState.State();
    IActorState* dead = _deadState.State();
    IActorState* revive = _reviveState.State();
    IActorState* startAfterlife = _startAfterlifeState.State();
    Wire(initial, afterlifeAlive, this, &L::DecideInitialToStartFromAfterlifeAlive);
    Wire(initial, afterlifeDead, this, &L::DecideInitialToStartFromAfterlifeDead);
    Wire(initial, dead, this, &L::DecideImmediateDeadAfterInitial);
    Wire(initial, alive, this, &L::DecideImmediateAliveAfterInitial);
    Wire(afterlifeDead, dead, this, &L::DecideStartFromAfterlifeDeadToDead);
    // An actor starting alive after death goes through revive, not straight to alive.
    Wire(afterlifeAlive, revive, this, &L::DecideStartFromAfterlifeAliveToAlive);
    Wire(alive, dying, this, &L::DecideShouldDie);
    Wire(dying, dead, this, &L::DecideIsDyingFinished);
    Wire(dead, revive, this, &L::DecideShouldReviveFromDead);
    Wire(dead, startAfterlife, this, &L::DecideDeadToStartAfterlife);
    Wire(revive, alive, this, &L::DecideRevivalFinished);
}

void BasicLivingSMC::Describe(engine::TypeBuilder<BasicLivingSMC>& t) {
    using L = BasicLivingSMC;
    using engine::FieldAccess;
    t.Base<CodeWiredMachineComponent>()
        .Field<&L::_initialState>("_initialState", FieldAccess::Private)
        .Field<&L::_startFromAfterlifeAliveState>("_startFromAfterlifeAliveState", FieldAccess::Private)
        .Field<&L::_startFromAfterlifeDeadState>("_startFromAfterlifeDeadState", FieldAccess::Private)
        .Field<&L::_aliveState>("_aliveState", FieldAccess::Private)
        .Field<&L::_dyingState>("_dyingState", FieldAccess::Private)
        .Field<&L::_deadState>("_deadState", FieldAccess::Private)
        .Field<&L::_reviveState>("_reviveState", FieldAccess::Private)
        .Field<&L::_startAfterlifeState>("_startAfterlifeState", FieldAccess::Private);
}

void VariableBasedLivingSMC::OnVariableBlackboardReceivedAtEnter() {
    IVariableBlackboard* blackboard = MainBlackboard();
    for (BoolField* field : {&_shouldDie, &_isDead, &_isBusyReviving, &_isAfterlife, &_isBusyDying})
        field->Get(blackboard);
}

void VariableBasedLivingSMC::Describe(engine::TypeBuilder<VariableBasedLivingSMC>& t) {
    using V = VariableBasedLivingSMC;
    using engine::FieldAccess;
    t.Base<BasicLivingSMC>()
        .Field<&V::_shouldDie>("_shouldDie", FieldAccess::Private)
        .Field<&V::_isDead>("_isDead", FieldAccess::Private)
        .Field<&V::_isBusyReviving>("_isBusyReviving", FieldAccess::Private)
        .Field<&V::_isAfterlife>("_isAfterlife", FieldAccess::Private)
        .Field<&V::_isBusyDying>("_isBusyDying", FieldAccess::Private);
}

} // namespace kestrun
