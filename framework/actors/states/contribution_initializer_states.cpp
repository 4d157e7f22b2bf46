/*
 * Gives contribution handlers their target variable and a starting part when one of two states is
 * entered. Both states pass their setup list to one shared template, which resolves variable and
 * handler through the state's blackboard, binds the pairs that resolve and then empties the list.
 */
#include "framework/actors/states/contribution_initializer_states.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/variables/contributions/contribution_handlers.h"

namespace kestrun {

namespace {

template <class TSetup>
void BindSetups(MonoStateComponent& state, std::vector<TSetup>& setups) {
    IVariableBlackboard* blackboard = state.VariableBlackboard();
    for (TSetup& setup : setups) {
        auto variable = setup.Variable.Get(blackboard);
        auto handlerVariable = setup.ContributionHandler.Get(blackboard);
        // The handler is itself the value of a blackboard variable, so either the variable or the
        // value in it can be null.
        auto handler = handlerVariable == nullptr ? nullptr : handlerVariable->Value();
        if (variable == nullptr || handler == nullptr) {
            engine::Debug::LogError(state.name() + " skipped a contribution setup without its " +
                                        (variable == nullptr ? "variable" : "handler"),
                                    &state);
            continue;
        }
        handler->Variable = variable.get();
        // With the variable at 5, the part "Default" becomes 5, so the starting value stays in the
        // sum.
        handler->SetContribution("Default", variable->Value());
    }
    // Skipped setups are dropped as well, so one that failed to resolve is not tried again on a
    // later enter.
    setups.clear();
}

} // namespace

void FloatContributionHandlerInitializer::OnAnyEnter() {
    BindSetups(*this, setups_);
    FinishIfNot();
}

void FloatContributionHandlerInitializer::Describe(engine::TypeBuilder<FloatContributionHandlerInitializer>& t) {
    t.Base<MonoStateComponent>().Field<&FloatContributionHandlerInitializer::setups_>(
        "_setups", engine::FieldAccess::Private);
}

void Vector3ContributionHandlerInitializer::OnAnyEnter() { BindSetups(*this, setups_); }

void Vector3ContributionHandlerInitializer::Describe(engine::TypeBuilder<Vector3ContributionHandlerInitializer>& t) {
    t.Base<MonoStateComponent>().Field<&Vector3ContributionHandlerInitializer::setups_>(
        "_setups", engine::FieldAccess::Private);
}

} // namespace kestrun
