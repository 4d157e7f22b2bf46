#include "framework/actors/conditions/condition_bases.h"

namespace kestrun {

void ConditionBinding::Begin(IMainBehaviour* main, ConditionHooks& hooks, bool keepBlackboard) {
    main_ = main;
    hasMain_ = main != nullptr;
    isUnit_ = false;
    isActor_ = false;
    if (main != nullptr) {
        hooks.BeginForAnyMain();
        auto* unit = dynamic_cast<IUnit*>(main);
        auto* actor = dynamic_cast<IActor*>(main);
        isUnit_ = unit != nullptr;
        isActor_ = actor != nullptr;
        if (isUnit_) {
            unit_ = unit;
            hooks.BeginForUnit();
        }
        if (isActor_) {
            actor_ = actor;
            if (keepBlackboard) variableBlackboard_ = actor->VariableBlackboard();
            hooks.BeginForActor();
        }
    }
    hooks.BeginForAny();
}

void ConditionBinding::End(ConditionHooks& hooks) {
    if (hasMain_) hooks.EndForAnyMain();
    if (isUnit_) hooks.EndForUnit();
    if (isActor_) hooks.EndForActor();
    hooks.EndForAny();
}

bool RecordedCondition::RecordEvaluation() {
    wasEverEvaluated_ = true;
    latestEvaluation_ = OnEvaluate() != Not();
    return latestEvaluation_;
}

void MonoCondition::Describe(engine::TypeBuilder<MonoCondition>& t) {
    t.Base<engine::Component>().Field<&MonoCondition::not_>("_not", engine::FieldAccess::Private);
}

void SOCondition::Describe(engine::TypeBuilder<SOCondition>& t) {
    t.Base<engine::DataAsset>().Field<&SOCondition::not_>("_not", engine::FieldAccess::Private);
}

} // namespace kestrun
