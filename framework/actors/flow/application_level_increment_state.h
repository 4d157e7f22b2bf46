#pragma once
// Advances the level indices when its request event is raised, for as long
// as it stays entered (it never finishes by itself). With a level-change
// delegate event set, that event is raised instead and the game's
// listener does the work; either way the completed event follows.
//
// The increment, by default only after a win, from c = current index and
// n = level count: loaded = (c + 1) mod n (c + 1 when n is 0), current =
// c + 1, count = c + 2, latest completed = c with the attempt count, and
// the attempt count back to 0.

#include "framework/actors/flow/application_flow_keys.h"
#include "framework/actors/flow/application_startup_states.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

class Main_DefaultLevelIncrementState : public MonoStateComponent {
public:
    bool HasLevelChangeDelegate() const { return static_cast<bool>(levelChangeDelegate_); }

    void SetEvents(EventSignalContainer<>* request, EventSignalContainer<>* completed,
                   EventSignalContainer<>* levelChangeDelegate);
    void SetOnlyOnWins(bool on) { onlyOnWins_ = on; }
    void SetWinKey(GenericKey* key) { winKey_ = key; }
    VarField<GenericKeyCVK>& Outcome() { return outcome_; }
    VarField<ILevelListConfigCVK>& LevelListConfig() { return levelListConfig_; }
    VarField<intCVK>& CurrentAttemptCount() { return currentAttemptCount_; }
    VarField<intCVK>& LatestCompletedLevelAttemptCount() { return latestCompletedLevelAttemptCount_; }
    VarField<intCVK>& LatestCompletedLevelIndex() { return latestCompletedLevelIndex_; }
    VarField<intCVK>& LoadedLevelIndex() { return loadedLevelIndex_; }
    VarField<intCVK>& CurrentLevelIndex() { return currentLevelIndex_; }
    VarField<intCVK>& CurrentLevelCount() { return currentLevelCount_; }

    static void Describe(engine::TypeBuilder<Main_DefaultLevelIncrementState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void OnLevelIncrementRequest();
    void Increment();

    EventRef levelIncrementRequest_;
    EventRef levelIncrementCompletedEvent_;
    EventRef levelChangeDelegate_;
    bool onlyOnWins_ = true;
    VarField<GenericKeyCVK> outcome_;
    engine::Ref<GenericKey> winKey_;
    VarField<ILevelListConfigCVK> levelListConfig_;
    VarField<intCVK> currentAttemptCount_;
    VarField<intCVK> latestCompletedLevelAttemptCount_;
    VarField<intCVK> latestCompletedLevelIndex_;
    VarField<intCVK> loadedLevelIndex_;
    VarField<intCVK> currentLevelIndex_;
    VarField<intCVK> currentLevelCount_;
};

} // namespace kestrun
