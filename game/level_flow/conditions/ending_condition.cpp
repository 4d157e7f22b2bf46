/*
 * Carries a condition from registration to its one completion. Start enters it with the manager
 * and applies AutoActivate; after that IsEnded combines the activation state, the latch and the
 * derived CheckEnded, and tells the listeners on the first success. OnDisable takes it off the
 * manager's list again.
 */
#include "game/level_flow/conditions/ending_condition.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/type_registry.h"
#include "game/level_flow/conditions/game_condition_manager.h"

namespace game {

bool EndingCondition::IsEnded() {
    // Activity is tested before the latch, so even a completed condition answers false while it or
    // the manager is inactive.
    if (!IsActive()) return false;
    if (IsCompleted) return true;
    if (!CheckEnded()) return false;
    // Listeners run before the latch is set, so one that reads IsCompleted during the call still
    // sees false.
    InvokeListeners(true);
    IsCompleted = true;
    return true;
}

void EndingCondition::Start() {
    if (GameConditionManager* manager = GameConditionManager::Instance()) {
        manager->AssignCondition(this);
    } else {
        engine::Debug::LogError("No GameConditionManager in the loaded scenes; " + name() + " decides nothing.", this);
    }
    SetActive(AutoActivate);
}

void EndingCondition::SetActive(bool active) { SelfActive = active; }

// The value does not change; the virtual call lets an override react to the manager's switch, as
// EC_Timer does by taking a new start time.
void EndingCondition::GameConditionManagerActivationChanged() { SetActive(SelfActive); }

bool EndingCondition::IsActive() const {
    const GameConditionManager* manager = GameConditionManager::Instance();
    return SelfActive && manager != nullptr && manager->IsActive;
}

// Duplicates are not filtered: a listener added twice is told twice.
void EndingCondition::AssignListener(IECCallbackReciever* listener) { listeners.emplace_back(listener); }

void EndingCondition::InvokeListeners(bool completed) {
    engine::Debug::Log("Listeners Invoked", this);
    // A copy: a listener may add listeners while it is told.
    const auto told = listeners;
    for (const auto& listener : told)
        if (IECCallbackReciever* l = listener.get()) l->OnCompleted(completed);
}

void EndingCondition::OnDisable() {
    if (GameConditionManager* manager = GameConditionManager::Instance()) manager->RemoveCondition(this);
}

float EndingCondition::Ratio(float numerator, float divisor) const {
    // The quotient is not clamped: 3 of 4 gives 0.75, 5 of 4 gives 1.25. A divisor of 0 gives 0
    // before completion and 1 after it.
    return divisor == 0.0f ? CompletedPercentage() : numerator / divisor;
}

void EndingCondition::Describe(engine::TypeBuilder<EndingCondition>& t) {
    using C = EndingCondition;
    t.Base<engine::Component>()
        .Field<&C::AutoActivate>("AutoActivate")
        .Field<&C::Type>("Type")
        .Field<&C::Importance>("Importance")
        .Field<&C::CheckCooldown>("CheckCooldown")
        .Field<&C::listeners>("listeners")
        .Field<&C::SelfActive>("SelfActive")
        .Field<&C::IsCompleted>("IsCompleted");
}

void RegisterEndingConditionTypes() {
    engine::RegisterEnum<ConditionType>({{"Success", 0}, {"Fail", 1}}, "ConditionType");
    engine::RegisterEnum<ConditionImportance>({{"Normal", 0}, {"Important", 1}}, "ConditionImportance");
    engine::RegisterType<IECCallbackReciever>();
    engine::RegisterType<engine::InterfaceRef<IECCallbackReciever>>();
    engine::RegisterType<EndingCondition>();
}

} // namespace game
