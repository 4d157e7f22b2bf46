/*
 * Wires the life cycle as one table of slot pairs and decisions, and binds the variables those
 * decisions read. BasicLivingSMC owns the slots and the table, while VariableBasedLivingSMC
 * answers the decisions from its bool fields. The fields have to be resolved at enter, before a
 * decision asks for their values.
 */
#include "framework/actors/ready_made/living_smc.h"

namespace kestrun {

void BasicLivingSMC::ValidateOrGetStates() {
    CodeWiredMachineComponent::ValidateOrGetStates();
    // The returned states are dropped: the calls are made so that all eight slots are resolved
    // here and not first during a transition.
    for (StateField* slot : {&initialState_, &startFromAfterlifeAliveState_, &startFromAfterlifeDeadState_,
                             &aliveState_, &dyingState_, &deadState_, &reviveState_, &startAfterlifeState_})
        slot->State();
}

void BasicLivingSMC::InitializeSlots(IScriptableObjectPool* pool) {
    // Only these four slots are given the pool; the initial and the afterlife slots are used
    // without this step.
    for (StateField* slot : {&aliveState_, &dyingState_, &deadState_, &reviveState_}) InitializeSlot(*slot, pool);
}

void BasicLivingSMC::WireTransitions() {
    using L = BasicLivingSMC;
    // In the variable-based form exactly one of the four ways out of initial holds, whatever the
    // values. With isAfterlife true, isDead picks the afterlife slot; with it false, shouldDie
    // picks dead or alive. For example, isAfterlife true and isDead false leads to the afterlife
    // alive slot, then revive, then alive once isBusyReviving is false.
    WireSlots({
        {&initialState_, &startFromAfterlifeAliveState_, {this, &L::DecideInitialToStartFromAfterlifeAlive}},
        {&initialState_, &startFromAfterlifeDeadState_, {this, &L::DecideInitialToStartFromAfterlifeDead}},
        {&initialState_, &deadState_, {this, &L::DecideImmediateDeadAfterInitial}},
        {&initialState_, &aliveState_, {this, &L::DecideImmediateAliveAfterInitial}},
        {&startFromAfterlifeDeadState_, &deadState_, {this, &L::DecideStartFromAfterlifeDeadToDead}},
        // An actor starting alive after death goes through revive, not straight to alive.
        {&startFromAfterlifeAliveState_, &reviveState_, {this, &L::DecideStartFromAfterlifeAliveToAlive}},
        {&aliveState_, &dyingState_, {this, &L::DecideShouldDie}},
        {&dyingState_, &deadState_, {this, &L::DecideIsDyingFinished}},
        {&deadState_, &reviveState_, {this, &L::DecideShouldReviveFromDead}},
        {&deadState_, &startAfterlifeState_, {this, &L::DecideDeadToStartAfterlife}},
        {&reviveState_, &aliveState_, {this, &L::DecideRevivalFinished}},
    });
}

void BasicLivingSMC::Describe(engine::TypeBuilder<BasicLivingSMC>& t) {
    using L = BasicLivingSMC;
    using engine::FieldAccess;
    t.Base<CodeWiredMachineComponent>()
        .Field<&L::initialState_>("_initialState", FieldAccess::Private)
        .Field<&L::startFromAfterlifeAliveState_>("_startFromAfterlifeAliveState", FieldAccess::Private)
        .Field<&L::startFromAfterlifeDeadState_>("_startFromAfterlifeDeadState", FieldAccess::Private)
        .Field<&L::aliveState_>("_aliveState", FieldAccess::Private)
        .Field<&L::dyingState_>("_dyingState", FieldAccess::Private)
        .Field<&L::deadState_>("_deadState", FieldAccess::Private)
        .Field<&L::reviveState_>("_reviveState", FieldAccess::Private)
        .Field<&L::startAfterlifeState_>("_startAfterlifeState", FieldAccess::Private);
}

void VariableBasedLivingSMC::OnVariableBlackboardReceivedAtEnter() {
    // Get is called for its effect on the field, whose Value() the decisions read later. A field
    // left out of this list would not be resolved against the blackboard of the new enter.
    IVariableBlackboard* blackboard = MainBlackboard();
    for (BoolField* field : {&shouldDie_, &isDead_, &isBusyReviving_, &isAfterlife_, &isBusyDying_})
        field->Get(blackboard);
}

void VariableBasedLivingSMC::Describe(engine::TypeBuilder<VariableBasedLivingSMC>& t) {
    using V = VariableBasedLivingSMC;
    using engine::FieldAccess;
    t.Base<BasicLivingSMC>()
        .Field<&V::shouldDie_>("_shouldDie", FieldAccess::Private)
        .Field<&V::isDead_>("_isDead", FieldAccess::Private)
        .Field<&V::isBusyReviving_>("_isBusyReviving", FieldAccess::Private)
        .Field<&V::isAfterlife_>("_isAfterlife", FieldAccess::Private)
        .Field<&V::isBusyDying_>("_isBusyDying", FieldAccess::Private);
}

} // namespace kestrun
