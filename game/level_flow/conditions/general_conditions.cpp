/*
 * Implements the tests and progress values of the general conditions. Each type keeps or reads its
 * own source, be it a start time, an event count, a data asset, filters or pool counts, and
 * answers CheckEnded from it when the base class's IsEnded asks. Progress mostly goes through
 * Ratio, which covers a zero target. Overrides of Start, SetActive and OnDisable call the base
 * version first, since it does the registration, activation and removal.
 */
#include "game/level_flow/conditions/general_conditions.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/core/types/type_registry.h"
#include "studio/pools/pool_manager.h"

namespace game {

// --- EC_Timer

float EC_Timer::Elapsed() const { return engine::Time::time() - startTime; }

// Strictly greater: with a Duration of 1, exactly 1.0 s is not yet enough.
bool EC_Timer::CheckEnded() { return Elapsed() > Duration; }

// Fixed at 1 after completion, because the elapsed time keeps growing and would push the ratio
// past 1.
float EC_Timer::GetPercentage() { return IsCompleted ? 1.0f : Ratio(Elapsed(), Duration); }

void EC_Timer::SetActive(bool active) {
    // The base call must come first, since IsActive reads the SelfActive it stores.
    EndingCondition::SetActive(active);
    // While the manager is inactive no start time is taken; its later activation comes back
    // through this method and takes it then.
    if (IsActive()) startTime = engine::Time::time();
}

float EC_Timer::GetRemainingTime() const {
    // An inactive timer shows its full Duration. An active one with a Duration of 5 shows 2 after
    // 3 s, and 0 once the time is over.
    if (!IsActive()) return Duration;
    const float elapsed = Elapsed();
    return elapsed <= Duration ? Duration - elapsed : 0.0f;
}

void EC_Timer::Describe(engine::TypeBuilder<EC_Timer>& t) {
    t.Base<EndingCondition>().Field<&EC_Timer::Duration>("Duration").Field<&EC_Timer::startTime>("startTime");
}

// --- EC_EventCount

void EC_EventCount::OnEnable() {
    // Counting follows the enabled state and not IsActive, so events raised while the condition is
    // inactive count too.
    if (velmor::GameEvent* e = Event.get()) e->AddInstantListener(this, &EC_EventCount::OnRaised);
    if (velmor::GameEvent* e = DecreaseEvent.get()) e->AddInstantListener(this, &EC_EventCount::OnDecreased);
}

void EC_EventCount::OnDisable() {
    // This override replaces the base one, so without the call the condition would stay in the
    // manager's list.
    EndingCondition::OnDisable();
    if (velmor::GameEvent* e = Event.get()) e->RemoveInstantListener(this, &EC_EventCount::OnRaised);
    if (velmor::GameEvent* e = DecreaseEvent.get()) e->RemoveInstantListener(this, &EC_EventCount::OnDecreased);
}

void EC_EventCount::OnRaised(engine::Boxed payload) {
    (void)payload;
    ++current;
}

void EC_EventCount::OnDecreased(engine::Boxed payload) {
    (void)payload;
    // There is no floor: a decrease at 0 gives -1, and two raises are then needed to reach 1.
    --current;
}

void EC_EventCount::Describe(engine::TypeBuilder<EC_EventCount>& t) {
    using C = EC_EventCount;
    t.Base<EndingCondition>()
        .Field<&C::Target>("Target")
        .Field<&C::current>("current")
        .Field<&C::Event>("Event")
        .Field<&C::DecreaseEvent>("DecreaseEvent");
}

// --- EC_IntCompare

bool Compare(int value, CompareType type, int target) {
    switch (type) {
    case CompareType::Equal: return value == target;
    case CompareType::Bigger: return value > target;
    case CompareType::Smaller: return value < target;
    case CompareType::SmallerEqual: return value <= target;
    case CompareType::BiggerEqual:
    // Sharing the label with default gives unknown stored numbers the same result as BiggerEqual.
    default: return value >= target;
    }
}

bool EC_IntCompare::CheckEnded() {
    const velmor::IntData* asset = data.get();
    // Without a data asset the condition stays open.
    return asset != nullptr && Compare(asset->Data(), type, targetValue);
}

void EC_IntCompare::Describe(engine::TypeBuilder<EC_IntCompare>& t) {
    t.Base<EndingCondition>()
        .Field<&EC_IntCompare::targetValue>("targetValue")
        .Field<&EC_IntCompare::data>("data")
        .Field<&EC_IntCompare::type>("type");
}

// --- EC_Trigger

int EC_Trigger::TriggeredCount() const {
    int count = 0;
    for (const auto& filter : Triggers)
        if (filter && filter->IsTriggered()) ++count;
    return count;
}

// An empty list ends at the first check, as 0 equals 0.
bool EC_Trigger::CheckEnded() { return TriggeredCount() == static_cast<int>(Triggers.size()); }

float EC_Trigger::GetPercentage() {
    return Ratio(static_cast<float>(TriggeredCount()), static_cast<float>(Triggers.size()));
}

void EC_Trigger::Describe(engine::TypeBuilder<EC_Trigger>& t) {
    t.Base<EndingCondition>().Field<&EC_Trigger::Triggers>("Triggers");
}

// --- EC_Spawnable

int EC_Spawnable::PooledCount() const {
    velmor::PoolManager* pools = velmor::PoolManager::Instance();
    if (pools == nullptr) return -1;
    return SpesificPoolable ? pools->GetPoolableCount(PoolableName) : pools->GetAllPoolableCount();
}

void EC_Spawnable::Start() {
    EndingCondition::Start();
    // The count at start is the base that GetPercentage measures the decline against.
    initialCount = PooledCount();
    if (initialCount < 0) {
        // Replaces the -1, so Ratio gets a zero divisor and reports the completion state.
        initialCount = 0;
        engine::Debug::LogError("No PoolManager in the loaded scenes; " + name() + " never ends.", this);
        return;
    }
    engine::Debug::Log("initial count : " + std::to_string(initialCount), this);
}

// One named pool ends strictly below the threshold, all pools at it.
bool EC_Spawnable::CheckEnded() {
    const int pooled = PooledCount();
    // Without this guard the -1 for a missing manager would pass as a count below the threshold.
    if (pooled < 0) return false;
    // With a threshold of 5, a named pool ends at 4 and all pools together at 5.
    return SpesificPoolable ? pooled < treshHold : pooled <= treshHold;
}

float EC_Spawnable::GetPercentage() {
    const int pooled = PooledCount();
    // From 20 at the start down to 5, progress is 15 / 20 = 0.75. If the manager is missing, the
    // initial count stands in and the numerator becomes 0.
    return Ratio(static_cast<float>(initialCount - (pooled < 0 ? initialCount : pooled)),
                 static_cast<float>(initialCount));
}

void EC_Spawnable::Describe(engine::TypeBuilder<EC_Spawnable>& t) {
    using C = EC_Spawnable;
    t.Base<EndingCondition>()
        .Field<&C::treshHold>("treshHold")
        .Field<&C::SpesificPoolable>("SpesificPoolable")
        .Field<&C::PoolableName>("PoolableName")
        .Field<&C::initialCount>("initialCount");
}

void RegisterGeneralConditionTypes() {
    using engine::RegisterType;
    // The numbers repeat the values of CompareType and must be changed together with them.
    engine::RegisterEnum<CompareType>(
        {{"Equal", 0}, {"Bigger", 1}, {"Smaller", 2}, {"BiggerEqual", 3}, {"SmallerEqual", 4}}, "EC_IntCompare.CompareType");
    RegisterType<EC_Timer>();
    RegisterType<EC_EventCount>();
    RegisterType<EC_IntCompare>();
    RegisterType<EC_Trigger>();
    RegisterType<EC_Spawnable>();
}

} // namespace game
