/*
 * Raises a set of bool variables on enter and lowers them on exit, with booleans_ carrying the
 * resolved variables from one to the other.
 */
#include "framework/actors/states/boolean_flag_state.h"

namespace kestrun {

void BooleanFlagState::OnActorEnter() {
    booleans_.clear();
    for (VariableField<boolCVK, bool>& field : booleanFields_) {
        std::shared_ptr<IVariable<bool>> variable = field.Get(VariableBlackboard());
        // A field that resolves to no variable is skipped, so booleans_ holds no null and the exit
        // need not check.
        if (variable == nullptr) continue;
        variable->SetValue(true);
        booleans_.push_back(std::move(variable));
    }
}

void BooleanFlagState::OnActorExit() {
    // Writes false whatever the value was before the enter.
    for (const auto& variable : booleans_) variable->SetValue(false);
}

void BooleanFlagState::Describe(engine::TypeBuilder<BooleanFlagState>& t) {
    t.Base<MonoStateComponent>().Field<&BooleanFlagState::booleanFields_>("_booleanFields",
                                                                           engine::FieldAccess::Private);
}

} // namespace kestrun
