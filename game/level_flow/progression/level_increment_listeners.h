#pragma once
// The game's level-increment rules, used when the application's increment
// step is given a level-change signal and raises it instead of advancing:
//
//   DefaultLevelIncrementSAB             after the last level the list repeats from its start
//   RandomIfOutOfLevelsLevelIncrementSAB after the last level every next one is drawn at random
//
// Both then move the progression on (level index + 1, level count, latest
// completed index and attempts, attempts back to 0). Neither looks at the
// outcome: whether a loss advances is the wiring's choice of raising the
// increment request.

#include "engine/core/objects/object.h"
#include "framework/actors/flow/application_listener.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/progression/level_list_config.h"

namespace game {

class LevelIncrementSAB : public kestrun::ZidazizApplicationBehaviour {
public:
    using IntField = kestrun::VarField<kestrun::intCVK>;

    IntField currentAttemptCount, latestCompletedLevelAttemptCount, latestCompletedLevelIndex, loadedLevelIndex,
        levelIndex, levelCount;
    engine::Ref<LevelListConfig> levelListConfig;
    engine::Ref<kestrun::EventSignalContainer<>> overrideLevelIncrementEvent;

    void OnApplicationPrepare(bool wasPrepared) override;

    static void Describe(engine::TypeBuilder<LevelIncrementSAB>& t);

protected:
    // The list index to load after old level index `next - 1`, of n levels.
    virtual int NextLoadedIndex(int next, int n) = 0;
    void OnValidDestroy() override;

private:
    void Increment();

    bool subscribed_ = false;
};

class DefaultLevelIncrementSAB : public LevelIncrementSAB {
public:
    static void Describe(engine::TypeBuilder<DefaultLevelIncrementSAB>& t) { t.Base<LevelIncrementSAB>(); }

protected:
    int NextLoadedIndex(int next, int n) override;
};

class RandomIfOutOfLevelsLevelIncrementSAB : public LevelIncrementSAB {
public:
    void OnApplicationPrepare(bool wasPrepared) override;

    static void Describe(engine::TypeBuilder<RandomIfOutOfLevelsLevelIncrementSAB>& t) { t.Base<LevelIncrementSAB>(); }

protected:
    int NextLoadedIndex(int next, int n) override;
};

} // namespace game
