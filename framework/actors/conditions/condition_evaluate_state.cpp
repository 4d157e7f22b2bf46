#include "framework/actors/conditions/condition_evaluate_state.h"

#include "framework/foundation/services/static_updater.h"

namespace kestrun {

void ConditionEvaluateState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    boolean_.Get(VariableBlackboard());
    ReportEmptyConditionSlots(monoConditions_, this);
    for (const auto& condition : monoConditions_)
        if (condition) condition->Begin(Main());
}

void ConditionEvaluateState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    for (const auto& condition : monoConditions_)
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
    boolean_.SetValue(
        CombineConditions(mode_, monoConditions_, [](MonoCondition& condition) { return condition.Evaluate(); }));
}

void ConditionEvaluateState::Describe(engine::TypeBuilder<ConditionEvaluateState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&ConditionEvaluateState::boolean_>("_boolean", FieldAccess::Private)
        .Field<&ConditionEvaluateState::mode_>("_mode", FieldAccess::Private)
        .Field<&ConditionEvaluateState::monoConditions_>("_monoConditions", FieldAccess::Private);
}

} // namespace kestrun
