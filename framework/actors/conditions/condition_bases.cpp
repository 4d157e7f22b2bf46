#include "framework/actors/conditions/condition_bases.h"

namespace kestrun {

void ConditionBinding::Begin(IMainBehaviour* main, ConditionHooks& hooks, bool keepBlackboard) {
    _main = main;
    _hasMain = main != nullptr;
    _isUnit = false;
    _isActor = false;
    if (main != nullptr) {
        hooks.BeginForAnyMain();
        auto* unit = dynamic_cast<IUnit*>(main);
        auto* actor = dynamic_cast<IActor*>(main);
        _isUnit = unit != nullptr;
        _isActor = actor != nullptr;
        if (_isUnit) {
            _unit = unit;
            hooks.BeginForUnit();
        }
        if (_isActor) {
            _actor = actor;
            if (keepBlackboard) _variableBlackboard = actor->VariableBlackboard();
            hooks.BeginForActor();
        }
    }
    hooks.BeginForAny();
}

void ConditionBinding::End(ConditionHooks& hooks) {
    if (_hasMain) hooks.EndForAnyMain();
    if (_isUnit) hooks.EndForUnit();
    if (_isActor) hooks.EndForActor();
    hooks.EndForAny();
}

bool RecordedCondition::RecordEvaluation() {
    _wasEverEvaluated = true;
    _latestEvaluation = OnEvaluate() != Not();
    return _latestEvaluation;
}

void MonoCondition::Describe(engine::TypeBuilder<MonoCondition>& t) {
    t.Base<engine::Component>().Field<&MonoCondition::_not>("_not", engine::FieldAccess::Private);
}

void SOCondition::Describe(engine::TypeBuilder<SOCondition>& t) {
    t.Base<engine::DataAsset>().Field<&SOCondition::_not>("_not", engine::FieldAccess::Private);
}

} // namespace kestrun
