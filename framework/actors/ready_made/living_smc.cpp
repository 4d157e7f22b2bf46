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
    WireSlots({
        {&_initialState, &_startFromAfterlifeAliveState, {this, &L::DecideInitialToStartFromAfterlifeAlive}},
        {&_initialState, &_startFromAfterlifeDeadState, {this, &L::DecideInitialToStartFromAfterlifeDead}},
        {&_initialState, &_deadState, {this, &L::DecideImmediateDeadAfterInitial}},
        {&_initialState, &_aliveState, {this, &L::DecideImmediateAliveAfterInitial}},
        {&_startFromAfterlifeDeadState, &_deadState, {this, &L::DecideStartFromAfterlifeDeadToDead}},
        // An actor starting alive after death goes through revive, not straight to alive.
        {&_startFromAfterlifeAliveState, &_reviveState, {this, &L::DecideStartFromAfterlifeAliveToAlive}},
        {&_aliveState, &_dyingState, {this, &L::DecideShouldDie}},
        {&_dyingState, &_deadState, {this, &L::DecideIsDyingFinished}},
        {&_deadState, &_reviveState, {this, &L::DecideShouldReviveFromDead}},
        {&_deadState, &_startAfterlifeState, {this, &L::DecideDeadToStartAfterlife}},
        {&_reviveState, &_aliveState, {this, &L::DecideRevivalFinished}},
    });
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
