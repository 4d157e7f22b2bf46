/*
 * Writes configured values into blackboard variables when a state is entered or, in one case, when
 * its actor exits. The target is resolved either in a separate variable hook and kept for the
 * later write, or in the same hook that writes it. The lookup has to come first in both forms,
 * since the write goes to whatever it found. States that end by themselves do so through
 * FinishIfNot, after the write.
 */
#include "framework/effects/state_library/setter_states.h"

namespace kestrun {

void OnEnterSetBoolState::OnGetVariablesFromAny() {
    // An unset key gives a null variable and also replaces one kept from an earlier lookup, so the
    // write hook has to test the pointer.
    boolean_ = booleanCVK_ ? booleanCVK_->Get(VariableBlackboard()) : nullptr;
}

void OnEnterSetBoolState::OnAnyEnter() {
    if (boolean_) boolean_->SetValue(value_);
    // Runs even when no variable was found, so a missing key does not hold the state open.
    FinishIfNot();
}

void OnEnterSetBoolState::Describe(engine::TypeBuilder<OnEnterSetBoolState>& t) {
    using engine::FieldAccess;
    // The registered names are strings of their own; renaming a member in C++ leaves them as they
    // are.
    t.Base<MonoStateComponent>()
        .Field<&OnEnterSetBoolState::booleanCVK_>("_booleanCVK", FieldAccess::Private)
        .Field<&OnEnterSetBoolState::value_>("_value", FieldAccess::Private);
}

void OnExitSetBoolState::OnGetVariablesFromActor() {
    boolean_ = booleanCVK_ ? booleanCVK_->Get(VariableBlackboard()) : nullptr;
}

void OnExitSetBoolState::OnActorExit() {
    if (boolean_) boolean_->SetValue(value_);
}

void OnExitSetBoolState::Describe(engine::TypeBuilder<OnExitSetBoolState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&OnExitSetBoolState::booleanCVK_>("_booleanCVK", FieldAccess::Private)
        .Field<&OnExitSetBoolState::value_>("_value", FieldAccess::Private);
}

void OnEnterSetBoolVariableFieldState::OnActorEnter() {
    boolVariable.Get(VariableBlackboard());
    boolVariable.SetValue(value);
    FinishIfNot();
}

void OnEnterSetBoolVariableFieldState::Describe(engine::TypeBuilder<OnEnterSetBoolVariableFieldState>& t) {
    t.Base<MonoStateComponent>()
        .Field<&OnEnterSetBoolVariableFieldState::boolVariable>("boolVariable")
        .Field<&OnEnterSetBoolVariableFieldState::value>("value");
}

void OnEnterSetFloatState::OnGetVariablesFromAny() {
    // The inserted main's own blackboard: the specific-blackboard choice does not apply.
    floatValue_.Get(InsertedBlackboard());
}

void OnEnterSetFloatState::OnAnyEnter() {
    // Goes to the variable looked up in the inserted main's blackboard, so OnGetVariablesFromAny
    // has to run before this hook.
    floatValue_.SetValue(value_);
    FinishIfNot();
}

void OnEnterSetFloatState::Describe(engine::TypeBuilder<OnEnterSetFloatState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&OnEnterSetFloatState::floatValue_>("_floatValue", FieldAccess::Private)
        .Field<&OnEnterSetFloatState::value_>("_value", FieldAccess::Private);
}

void OnEnterSetFloatListState::OnActorEnter() {
    for (const floatCVK::Field& entry : floats_) {
        // An entry without a key, or whose key yields no variable, is passed over and the rest are
        // still written. Entries go in list order, so if two resolve to the same variable, with
        // 1.0 and then 2.0, the write of 2.0 comes last.
        if (!entry.Key) continue;
        if (auto variable = entry.Key->Get(VariableBlackboard())) variable->SetValue(entry.Value);
    }
}

void OnEnterSetFloatListState::Describe(engine::TypeBuilder<OnEnterSetFloatListState>& t) {
    t.Base<MonoStateComponent>().Field<&OnEnterSetFloatListState::floats_>("_floats", engine::FieldAccess::Private);
}

void OnEnterSetGenericKeyState::OnActorEnter() {
    // Looked up at each enter, right before the write, so the value goes to the blackboard in use
    // at that time.
    key_.Get(VariableBlackboard());
    key_.SetValue(value_);
    FinishIfNot();
}

void OnEnterSetGenericKeyState::Describe(engine::TypeBuilder<OnEnterSetGenericKeyState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&OnEnterSetGenericKeyState::key_>("_key", FieldAccess::Private)
        .Field<&OnEnterSetGenericKeyState::value_>("_value", FieldAccess::Private);
}

} // namespace kestrun
