#include "game/level_flow/progression/level_increment_listeners.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/random.h"

namespace game {

using kestrun::Action;

// Replayed to a late listener too; the handler is subscribed once.
void LevelIncrementSAB::OnApplicationPrepare(bool wasPrepared) {
    ZidazizApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    for (IntField* field : {&currentAttemptCount, &latestCompletedLevelAttemptCount, &latestCompletedLevelIndex,
                            &loadedLevelIndex, &levelIndex, &levelCount})
        field->Get(nullptr);
    if (subscribed_ || !overrideLevelIncrementEvent) return;
    overrideLevelIncrementEvent->Register(Action<>(this, &LevelIncrementSAB::Increment));
    subscribed_ = true;
}

void LevelIncrementSAB::OnValidDestroy() {
    ZidazizApplicationBehaviour::OnValidDestroy();
    if (subscribed_ && overrideLevelIncrementEvent)
        overrideLevelIncrementEvent->Unregister(Action<>(this, &LevelIncrementSAB::Increment));
    subscribed_ = false;
}

void LevelIncrementSAB::Increment() {
    const int old = levelIndex.Value();
    const int next = old + 1;
    const LevelListConfig* list = levelListConfig.get();
    if (list == nullptr) engine::Debug::LogError(name() + ": _levelListConfig is not set; treated as empty.", this);
    loadedLevelIndex.SetValue(NextLoadedIndex(next, list == nullptr ? 0 : list->TotalLevelCount()));
    levelIndex.SetValue(next);
    levelCount.SetValue(levelIndex.Value() + 1);
    latestCompletedLevelIndex.SetValue(old);
    latestCompletedLevelAttemptCount.SetValue(currentAttemptCount.Value());
    currentAttemptCount.SetValue(0);
}

void LevelIncrementSAB::Describe(engine::TypeBuilder<LevelIncrementSAB>& t) {
    using engine::FieldAccess;
    using S = LevelIncrementSAB;
    t.Base<kestrun::ZidazizApplicationBehaviour>()
        .Field<&S::currentAttemptCount>("_currentAttemptCount", FieldAccess::Private)
        .Field<&S::latestCompletedLevelAttemptCount>("_latestCompletedLevelAttemptCount", FieldAccess::Private)
        .Field<&S::latestCompletedLevelIndex>("_latestCompletedLevelIndex", FieldAccess::Private)
        .Field<&S::loadedLevelIndex>("_loadedLevelIndex", FieldAccess::Private)
        .Field<&S::levelIndex>("_levelIndex", FieldAccess::Private)
        .Field<&S::levelCount>("_levelCount", FieldAccess::Private)
        .Field<&S::levelListConfig>("_levelListConfig", FieldAccess::Private)
        .Field<&S::overrideLevelIncrementEvent>("_overrideLevelIncrementEvent", FieldAccess::Private);
}

int DefaultLevelIncrementSAB::NextLoadedIndex(int next, int n) {
    engine::Debug::Log("Override Level Increment is Being Used...", this);
    return n == 0 ? next : next % n;
}

void RandomIfOutOfLevelsLevelIncrementSAB::OnApplicationPrepare(bool wasPrepared) {
    LevelIncrementSAB::OnApplicationPrepare(wasPrepared);
    engine::Debug::Log("Random Level Increment Initialized", this);
}

int RandomIfOutOfLevelsLevelIncrementSAB::NextLoadedIndex(int next, int n) {
    if (next < n) return next;
    return n == 0 ? 0 : engine::Random::Range(0, n);
}

} // namespace game
