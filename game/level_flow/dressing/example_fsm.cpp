/*
 * Wires a three-state machine to two blackboard bools and, separately, installs variables through
 * an overrider. The base classes drive the overrides: the bools are bound when the blackboard
 * arrives, the slots are set up from a pool, and the transitions refer to the states those slots
 * hold.
 */
#include "game/level_flow/dressing/example_fsm.h"

#include "framework/blackboards/core/base_variable_blackboard.h"

namespace game {

void ExampleFSM::OnVariableBlackboardReceivedAtEnter() {
    // Both fields are bound here because the transition conditions read them through Value().
    _isOther.Get(MainBlackboard());
    _amazing.Get(MainBlackboard());
}

void ExampleFSM::InitializeSlots(kestrun::IScriptableObjectPool* pool) {
    // The list holds pointers so that the members themselves are initialised and not copies.
    for (kestrun::StateField* slot : {&_myState, &_myOtherState, &_amazingState}) InitializeSlot(*slot, pool);
}

void ExampleFSM::WireTransitions() {
    // No from-state: tried from any state, in this order.
    Wire(nullptr, _amazingState.State(), this, &ExampleFSM::IsAmazing);
    // This condition and the next are exact opposites, so with _amazing false one of them holds.
    Wire(nullptr, _myOtherState.State(), this, &ExampleFSM::IsOther);
    Wire(nullptr, _myState.State(), this, &ExampleFSM::IsNotOther);
}

void ExampleFSM::Describe(engine::TypeBuilder<ExampleFSM>& t) {
    t.Base<kestrun::CodeWiredMachineComponent>()
        .Field<&ExampleFSM::_myState>("_myState")
        .Field<&ExampleFSM::_myOtherState>("_myOtherState")
        .Field<&ExampleFSM::_amazingState>("_amazingState")
        .Field<&ExampleFSM::_isOther>("_isOther")
        .Field<&ExampleFSM::_amazing>("_amazing");
}

void ExampleVBO::ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) {
    _isOther.InstallVariableTo(blackboard, false, false);
    _relationActorSceneObject.InstallVariableTo(blackboard, false, nullptr);
}

void ExampleVBO::Describe(engine::TypeBuilder<ExampleVBO>& t) {
    t.Base<kestrun::VariableBlackboardOverrider>()
        .Field<&ExampleVBO::_isOther>("_isOther")
        .Field<&ExampleVBO::_relationActorSceneObject>("_relationActorSceneObject");
}

} // namespace game
