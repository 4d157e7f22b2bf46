// The publisher's level events (start, restart, complete, fail) with the
// request answers of the utility, the attempt counter behind them, the
// design-event format of the framework's analytics front, and the map events.

#include <gtest/gtest.h>

#include <string>

#include "analytics_test_support.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/key_families/framework_keys.h"
#include "game/services/analytics/level/game_analytics_event_format.h"
#include "game/services/analytics/level/level_attempt_counter.h"
#include "game/services/analytics/level/map_event_handle_state.h"
#include "game/services/analytics/level/vorn_analytics_event_sender_state.h"
#include "game/services/analytics/level/vorn_analytics_event_utility.h"

namespace game::test {
namespace {

// Runs the publisher's level events from signal to SDK call. The start signal makes the sender
// report a start, or a restart and a start. The end signal makes it ask for mission name, reward
// and score over the request signals; the utility passes the questions to game code and writes the
// answers to variables, which the sender reads back before it reports a win or loss. Members
// initialize in declaration order, so MakeSender and MakeUtility stand last: they use the board,
// keys, signals and actor above them.
struct LevelSender : AnalyticsWorld, testing::Test {
    GlobalBoard game{"GameMode"};
    // Holds a zero-based index: 4 here is the level 5 in the expected calls.
    kestrun::intCVK* levelIndex = Put<kestrun::intCVK>(game, "CurrentLevelIndex", 4);
    kestrun::intCVK* attempts = Put<kestrun::intCVK>(game, "CurrentAttemptCount", 1);
    kestrun::GenericKeyCVK* outcome = Put<kestrun::GenericKeyCVK>(game, "Outcome", nullptr);
    kestrun::boolCVK* hasMissionName = Put<kestrun::boolCVK>(game, "HasMissionName", false);
    kestrun::stringCVK* missionName = Put<kestrun::stringCVK>(game, "MissionName", "");
    kestrun::boolCVK* hasScore = Put<kestrun::boolCVK>(game, "HasLevelScore", false);
    kestrun::intCVK* score = Put<kestrun::intCVK>(game, "LevelScore", 0);
    kestrun::boolCVK* hasReward = Put<kestrun::boolCVK>(game, "HasLevelReward", false);
    kestrun::intCVK* rewardCount = Put<kestrun::intCVK>(game, "LevelRewardCount", 0);
    kestrun::stringCVK* rewardName = Put<kestrun::stringCVK>(game, "LevelRewardName", "");
    kestrun::stringCVK* rewardType = Put<kestrun::stringCVK>(game, "LevelRewardType", "");
    kestrun::EventSignalContainer<>* start = MakeSignal("GameModeStart");
    kestrun::EventSignalContainer<>* end = MakeSignal("GameModeEnd");
    kestrun::EventSignalContainer<>* missionRequest = MakeSignal("MissionNameRequest");
    kestrun::EventSignalContainer<>* rewardRequest = MakeSignal("RewardRequest");
    kestrun::EventSignalContainer<>* scoreRequest = MakeSignal("ScoreRequest");
    kestrun::GenericKey* win = engine::DataAsset::Create<kestrun::GenericKey>();
    kestrun::GenericKey* lose = engine::DataAsset::Create<kestrun::GenericKey>();
    kestrun::GenericKey* skipped = engine::DataAsset::Create<kestrun::GenericKey>();
    kestrun::MonoActor* actor = engine::SceneObject::Create("Analytics")->AddComponent<kestrun::MonoActor>();
    VornAnalyticsEventSenderState* sender = MakeSender();
    VornAnalyticsEventUtility* utility = MakeUtility();

    // The sender reads the answers the utility writes: the same eight variables.
    template <class T>
    void WireAnswers(T& target) const {
        // A variable wired on one side only would leave the sender with its starting value, such
        // as false for the score flag, and the answer would be lost.
        Global(target.hasMissionName, hasMissionName, game);
        Global(target.missionName, missionName, game);
        Global(target.hasLevelScore, hasScore, game);
        Global(target.levelScore, score, game);
        Global(target.hasLevelReward, hasReward, game);
        Global(target.levelRewardCount, rewardCount, game);
        Global(target.levelRewardName, rewardName, game);
        Global(target.levelRewardType, rewardType, game);
    }
    // Sets every field before the state is entered, because entering subscribes it to the start
    // and end signals.
    VornAnalyticsEventSenderState* MakeSender() {
        auto* state = engine::SceneObject::Create("Sender")->AddComponent<VornAnalyticsEventSenderState>();
        state->gameModeStart = start;
        state->gameModeEnd = end;
        state->raisedLevelMissionNameRequestEvent = missionRequest;
        state->raisedLevelRewardRequestEvent = rewardRequest;
        state->raisedLevelScoreRequestEvent = scoreRequest;
        WireAnswers(*state);
        Global(state->levelIndex, levelIndex, game);
        // Level index and level count share one variable here, so both the number sent to the SDK
        // and the one in the log come from it.
        Global(state->levelCount, levelIndex, game);
        Global(state->currentLevelAttemptCount, attempts, game);
        Global(state->outcomeKey, outcome, game);
        state->levelWinKey = win;
        state->levelLoseKey = lose;
        state->CheckoutEnter(actor);
        return state;
    }
    // Uses the same three request signal objects as the sender; separate ones would leave the
    // sender's questions unheard.
    VornAnalyticsEventUtility* MakeUtility() {
        auto* made = engine::SceneObject::Create("Utility")->AddComponent<VornAnalyticsEventUtility>();
        made->levelMissionNameRequestEvent = missionRequest;
        made->levelRewardRequestEvent = rewardRequest;
        made->levelScoreRequestEvent = scoreRequest;
        WireAnswers(*made);
        made->Initialize();
        made->OnApplicationPrepare(false);
        return made;
    }
    // The outcome is set before the raise, since the sender reads it while handling the end signal
    // to choose between complete, fail and nothing.
    void End(kestrun::GenericKey* with) const {
        Set(game, outcome, with);
        end->Raise();
    }
};

TEST_F(LevelSender, AFirstAttemptSendsOnlyTheStartAndAThirdSendsRestartThenStart) {
    engine::LogCapture first;
    start->Raise();
    EXPECT_EQ(vorn->Calls(), Lines({"LevelStart(5, 1, none)"}));
    EXPECT_EQ(LinesStarting(first, "VornAnalytics"),
              Lines({"VornAnalytics: Level Start - Level Count = 5 - CurrentLevelAttemptCount = 1"}));

    vorn->ClearCalls();
    // A count above 1 marks a repeat. With 3 the sender reports the restart first and the start
    // after it, both with attempt 3.
    Set(game, attempts, 3);
    engine::LogCapture third;
    start->Raise();
    EXPECT_EQ(vorn->Calls(), Lines({"LevelRestart(5, 3, none)", "LevelStart(5, 3, none)"}));
    EXPECT_EQ(LinesStarting(third, "VornAnalytics"),
              Lines({"VornAnalytics: Level Restart - Level Count = 5 - CurrentLevelAttemptCount = 3",
                     "VornAnalytics: Level Start - Level Count = 5 - CurrentLevelAttemptCount = 3"}));
}

TEST_F(LevelSender, AWinWithNobodyAnsweringGoesOutWithoutRewardOrScore) {
    // The win reports level and attempts as they were at the start, so a start has to come first.
    // Its own call is then cleared away.
    start->Raise();
    vorn->ClearCalls();
    engine::LogCapture log;
    End(win);
    // No game code is subscribed, so the flags for score and reward stay false and both go out as
    // none. The log still prints the empty name and type, and the count 0.
    EXPECT_EQ(vorn->Calls(), Lines({"LevelComplete(5, 1, none, none)"}));
    EXPECT_EQ(LinesStarting(log, "VornAnalytics"),
              Lines({"VornAnalytics: Level Complete - Level Count = 5 - CurrentLevelAttemptCount = 1 - "
                     "Reward[Name = ,Type = ,Count = 0] - Score = "}));
}

TEST_F(LevelSender, TheAnswersOfGameCodeGoOutWithTheWinAndTheLossAtTheLevelAndAttemptsOfTheStart) {
    // The handler answers by filling in the argument object it is given. The flag matters as much
    // as the values, since it is what says that there is a reward at all.
    auto answerReward = kestrun::Action<LevelRewardEventArg*>([](LevelRewardEventArg* reward) {
        reward->HasLevelReward = true;
        reward->LevelRewardName = "Gem";
        reward->LevelRewardType = "Currency";
        reward->LevelRewardCount = 5;
    });
    auto answerScore = kestrun::Action<LevelScoreEventArg*>([](LevelScoreEventArg* answer) {
        answer->HasLevelScore = true;
        answer->LevelScoreCount = 12;
    });
    // These events are reached through the class and not through the fixture's utility object, so
    // game code can subscribe without holding a reference to it.
    VornAnalyticsEventUtility::onLevelRewardRequestEvent() += answerReward;
    VornAnalyticsEventUtility::onLevelScoreRequestEvent() += answerScore;
    start->Raise();
    // The level increment (NEXT) comes before the end: the next index, no attempts.
    Set(game, levelIndex, 5);
    // Read at the end, these values would give level 6 with 0 attempts. The expected calls carry 5
    // and 1, so the sender must keep what it read at the start signal.
    Set(game, attempts, 0);
    vorn->ClearCalls();
    engine::LogCapture log;
    End(win);
    // A second end without a new start still uses the kept level and attempts. A loss carries the
    // score but no reward, although the reward handler is subscribed.
    End(lose);
    EXPECT_EQ(vorn->Calls(), Lines({"LevelComplete(5, 1, 12, {Gem, Currency, 5})", "LevelFail(5, 1, 12)"}));
    EXPECT_EQ(LinesStarting(log, "VornAnalytics"),
              Lines({"VornAnalytics: Level Complete - Level Count = 5 - CurrentLevelAttemptCount = 1 - "
                     "Reward[Name = Gem,Type = Currency,Count = 5] - Score = 12",
                     "VornAnalytics: Level Fail - Level Count = 5 - CurrentLevelAttemptCount = 1 - Score = 12"}));
}

TEST_F(LevelSender, AnOutcomeThatIsNeitherWinNorLoseSendsNothingAndExitStopsTheReports) {
    start->Raise();
    vorn->ClearCalls();
    End(skipped);
    // A null outcome is allowed and must be treated like an unknown key: no report and no crash.
    End(nullptr);
    EXPECT_TRUE(vorn->Calls().empty());
    sender->CheckoutExit();
    // After the exit neither signal may reach the sender, so even a win, which would normally be
    // reported, leaves the list empty.
    start->Raise();
    End(win);
    EXPECT_TRUE(vorn->Calls().empty());
}

// The counter adds one for each rise of the session count and does not copy it. From 6 the count
// goes to 7 and 8, giving attempts 1 and 2; after the reset to 0 it goes to 9 and the attempt is 1
// again.
TEST_F(LevelSender, TheAttemptCounterFollowsTheSessionCountUntilTheLevelIncrementClearsIt) {
    GlobalBoard session{"Session"};
    kestrun::intCVK* sessionCount = Put<kestrun::intCVK>(session, "SessionLevelAttemptCount", 6);
    // The fixture starts at attempt 1, but here the counter itself has to bring the count from 0
    // to 1.
    Set(game, attempts, 0);
    auto* counter = engine::SceneObject::Create("Counter")->AddComponent<LevelAttemptCounter>();
    Global(counter->sessionLevelAttemptCount, sessionCount, session);
    Global(counter->currentAttemptCount, attempts, game);
    counter->OnApplicationPrepare(false);
    counter->OnApplicationPrepare(true); // a replay follows once
    // The start state raises the session count, then the start signal.
    const auto startAttempt = [&] {
        // The session count has to rise before the start signal, because the counter updates the
        // attempt count that the sender reads on that signal.
        Set(session, sessionCount, sessionCount->Get(session.board)->Value() + 1);
        start->Raise();
    };
    startAttempt();
    startAttempt();
    Set(game, attempts, 0); // the level increment
    startAttempt();
    EXPECT_EQ(vorn->Calls(), Lines({"LevelStart(5, 1, none)", "LevelRestart(5, 2, none)", "LevelStart(5, 2, none)",
                                    "LevelStart(5, 1, none)"}));
}

TEST(GameAnalyticsEventFormatTest, SpecialEventsJoinTheirPartsAndLevelSendsAreProgressionOnLevel) {
    // No fixture is needed, but the world must exist before the first send because its constructor
    // installs the analytics double.
    AnalyticsWorld world;
    auto* format = engine::SceneObject::Create("Format")->AddComponent<GameAnalyticsEventFormat>();
    // Parts that are not passed leave no trace: one part gives Shop without a trailing colon, and
    // five are joined by four colons.
    format->SendSpecialEvent("Shop");
    format->SendSpecialEvent("Shop", "Open");
    format->SendSpecialEvent("Shop", "Open", "Coins", "Big", "Now");
    // The three level sends take no arguments and report the fixed name level, so no level number
    // is part of the event.
    format->SendLevelStart();
    format->SendLevelComplete();
    format->SendLevelFail();
    EXPECT_EQ(world.ga->Calls(),
              Lines({"NewDesignEvent(Shop)", "NewDesignEvent(Shop:Open)", "NewDesignEvent(Shop:Open:Coins:Big:Now)",
                     "NewProgressionEvent(Start, level)", "NewProgressionEvent(Complete, level)",
                     "NewProgressionEvent(Fail, level)"}));
}

TEST(MapEventHandleStateTest, OpeningTheMapEachNewMapLevelAndClosingItAreSentWhateverTheReachability) {
    AnalyticsWorld world;
    // Offline from the start, so each expected call also shows that the map events do not ask for
    // reachability.
    world.Offline();
    kestrun::intCVK* mapLevel = world.Put<kestrun::intCVK>(world.main, "MapPlayerCurrentLevel", 4);
    auto* state = engine::SceneObject::Create("MapEvents")->AddComponent<MapEventHandleState>();
    AnalyticsWorld::Global(state->mapPlayerCurrentLevelData, mapLevel, world.main);
    auto* map = engine::SceneObject::Create("Map")->AddComponent<kestrun::MonoActor>();
    // Entering sends the opening and then the current map level. The number sent is the value plus
    // one, so 4 goes out as 5.
    state->CheckoutEnter(map);
    world.Set(world.main, mapLevel, 5);
    state->CheckoutExit();
    // Changed after the exit, so it must not be sent. The 6 in the expected list comes from the
    // value 5 set while the map was open.
    world.Set(world.main, mapLevel, 6);
    EXPECT_EQ(world.ga->Calls(), Lines({"NewDesignEvent(Map_Opened)", "NewDesignEvent(Map_PinConnectedTo_5)",
                                        "NewDesignEvent(Map_PinConnectedTo_6)", "NewDesignEvent(Map_Closed)"}));
}

} // namespace
} // namespace game::test
