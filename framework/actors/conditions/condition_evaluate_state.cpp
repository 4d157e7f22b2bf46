#include "framework/actors/conditions/condition_evaluate_state.h"

#include "framework/foundation/services/static_updater.h"

namespace kestrun {

void ConditionEvaluateState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    _boolean.Get(VariableBlackboard());
    ReportEmptyConditionSlots(_monoConditions, this);
    for (const auto& condition : _monoConditions)
        if (condition) condition->Begin(Main());
}

void ConditionEvaluateState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    for (const auto& condition : _monoConditions)
        if (condition) condition->End();
}

void ConditionEvaluateState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    Subscribe(&ConditionEvaluateState::OnActorUpdate);
}

void ConditionEvaluateState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Unsubscribe(&ConditionEvaluateState::OnActorUpdate);
}

void ConditionEvaluateState::OnUnitEnter() {
    MonoStateComponent::OnUnitEnter();
    Subscribe(&ConditionEvaluateState::OnUnitUpdate);
}

void ConditionEvaluateState::OnUnitExit() {
    MonoStateComponent::OnUnitExit();
    Unsubscribe(&ConditionEvaluateState::OnUnitUpdate);
}

void ConditionEvaluateState::OnActorUpdate() { EvaluateAndWrite(); }
void ConditionEvaluateState::OnUnitUpdate() { EvaluateAndWrite(); }

// A main that runs nothing per frame leaves the work to the global updater.
void ConditionEvaluateState::Subscribe(void (ConditionEvaluateState::*update)()) {
    IUpdateBehaviour* provider = UpdateBehaviour();
    if (provider == nullptr) provider = StaticUpdater::Instance();
    provider->SubscribeOnUpdate(Action<>(this, update));
}

void ConditionEvaluateState::Unsubscribe(void (ConditionEvaluateState::*update)()) {
    IUpdateBehaviour* provider = UpdateBehaviour();
    if (provider == nullptr) provider = StaticUpdater::Instance();
    provider->UnsubscribeOnUpdate(Action<>(this, update));
}

void ConditionEvaluateState::EvaluateAndWrite() {
    _boolean.SetValue(
        CombineConditions(_mode, _monoConditions, [](MonoCondition& condition) { return condition.Evaluate(); }));
}

void ConditionEvaluateState::Describe(engine::TypeBuilder<ConditionEvaluateState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&ConditionEvaluateState::_boolean>("_boolean", FieldAccess::Private)
        .Field<&ConditionEvaluateState::_mode>("_mode", FieldAccess::Private)
        .Field<&ConditionEvaluateState::_monoConditions>("_monoConditions", FieldAccess::Private);
}

} // namespace kestrun
