/*
 * Looks up two ints and a bool on the blackboard, stores the result of the comparison and finishes
 * within the same enter.
 */
#include "framework/effects/state_library/compare_states.h"

namespace kestrun {

void IntValueCompareState::OnGetVariablesFromAny() {
    storeVariable.Get(VariableBlackboard());
    firstVariable.Get(VariableBlackboard());
    secondVariable.Get(VariableBlackboard());
}

void IntValueCompareState::OnAnyEnter() {
    // With 3 and 5 under Bigger | Equal, both tests fail and false is stored; adding Smaller makes
    // it true.
    storeVariable.SetValue(CompareVariables(firstVariable.Value(), secondVariable.Value(), compareType));
    FinishIfNot();
}

void IntValueCompareState::Describe(engine::TypeBuilder<IntValueCompareState>& t) {
    using S = IntValueCompareState;
    t.Base<MonoStateComponent>()
        .Field<&S::compareType>("compareType")
        .Field<&S::storeVariable>("storeVariable")
        .Field<&S::firstVariable>("firstVariable")
        .Field<&S::secondVariable>("secondVariable");
}

} // namespace kestrun
