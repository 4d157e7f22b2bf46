#pragma once
// The publisher's level events, from a state that reports while entered:
//
//   game-mode start   LevelRestart (from the second attempt on), then LevelStart,
//                     with the level number (index + 1) fixed for this play and the attempts
//   game-mode end     LevelComplete (win: the answered reward and score, when had)
//                     or LevelFail (lose: the answered score); any other outcome nothing;
//                     the level number and the attempts are those of the start
//
//   "VornAnalytics: Level Start - Level Count = 3 - CurrentLevelAttemptCount = 1"
//
// Before it reports it asks for the mission name (at start), the reward and
// the score (at a win), the score (at a loss) by raising the request signals
// that VornAnalyticsEventUtility answers into the variables read here.
// Every field is authored in the state's blackboard terms; globals name
// their blackboard.

#include <string>

#include "engine/core/objects/object.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

class VornAnalyticsEventSenderState : public kestrun::MonoStateComponent {
public:
    using BoolField = kestrun::VarField<kestrun::boolCVK>;
    using IntField = kestrun::VarField<kestrun::intCVK>;
    using TextField = kestrun::VarField<kestrun::stringCVK>;

    engine::Ref<kestrun::EventSignalContainer<>> gameModeStart;
    engine::Ref<kestrun::EventSignalContainer<>> gameModeEnd;
    engine::Ref<kestrun::EventSignalContainer<>> raisedLevelMissionNameRequestEvent;
    engine::Ref<kestrun::EventSignalContainer<>> raisedLevelRewardRequestEvent;
    engine::Ref<kestrun::EventSignalContainer<>> raisedLevelScoreRequestEvent;
    BoolField hasMissionName;
    TextField missionName;
    BoolField hasLevelScore;
    IntField levelScore;
    BoolField hasLevelReward;
    IntField levelRewardCount;
    TextField levelRewardName;
    TextField levelRewardType;
    IntField levelIndex;
    IntField levelCount;
    IntField currentLevelAttemptCount;
    kestrun::VarField<kestrun::GenericKeyCVK> outcomeKey;
    engine::Ref<kestrun::GenericKey> levelWinKey;
    engine::Ref<kestrun::GenericKey> levelLoseKey;

    // The level number of the running level, fixed at its start.
    int StartedLevelCount() const { return startedLevelCount_; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<VornAnalyticsEventSenderState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void OnGameModeStart();
    void OnGameModeEnd();
    void SendComplete(int attempts);
    void SendFail(int attempts);
    void StopListening();
    static void Raise(const engine::Ref<kestrun::EventSignalContainer<>>& signal);

    std::string howToUse_ =
        "If a reference is missing, contact whoever made the template. Register to the mission-name request "
        "to set the mission variables; the same for the level reward (has-reward flag, name, type, count) and "
        "the level score (has-score flag, score).";
    int startedLevelCount_ = 0;
    // The attempts at start: a won level's count is cleared by the level
    // increment (NEXT) before its game mode ends.
    int startedAttempts_ = 0;
    bool listening_ = false;
};

} // namespace game
