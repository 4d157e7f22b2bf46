/*
 * Folds the answers of a list of scene conditions into one. Begin reports the empty slots and
 * begins the filled members with this condition's main; evaluation later walks the same list
 * through RecordEvaluation, so Begin belongs before it.
 */
#include "framework/actors/conditions/condition_multi.h"

#include <string>

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

bool CombineConditions(ConditionCombineMode mode, const MonoConditionList& conditions,
                       bool (*evaluate)(MonoCondition&)) {
    if (mode == ConditionCombineMode::OR) {
        for (const auto& condition : conditions)
            if (condition && evaluate(*condition)) return true;
        return false;
    }
    // Starting at true means that a list without a filled slot passes here, while the OR branch
    // above fails it.
    bool all = true;
    // The call stands left of && so that it still runs after a failure: with answers true, false,
    // true the third member is evaluated too, and the result stays false.
    for (const auto& condition : conditions)
        if (condition) all = evaluate(*condition) && all;
    return all;
}

void ReportEmptyConditionSlots(const MonoConditionList& conditions, const engine::Object* owner) {
    for (size_t i = 0; i < conditions.size(); ++i)
        if (!conditions[i])
            engine::Debug::LogError(
                (owner == nullptr ? std::string("A condition list") : owner->ToString()) +
                    " has an empty condition slot at " + std::to_string(i) + "; it is skipped.",
                owner);
}

void MultiMonoCondition::BeginForAny() {
    MonoCondition::BeginForAny();
    ReportEmptyConditionSlots(monoConditions_, this);
    for (const auto& condition : monoConditions_)
        if (condition) condition->Begin(Main());
}

bool MultiMonoCondition::OnEvaluate() {
    return CombineConditions(mode_, monoConditions_,
                             [](MonoCondition& condition) { return condition.RecordEvaluation(); });
}

void MultiMonoCondition::Describe(engine::TypeBuilder<MultiMonoCondition>& t) {
    using engine::FieldAccess;
    t.Base<MonoCondition>()
        .Field<&MultiMonoCondition::mode_>("_mode", FieldAccess::Private)
        .Field<&MultiMonoCondition::monoConditions_>("_monoConditions", FieldAccess::Private);
}

} // namespace kestrun
