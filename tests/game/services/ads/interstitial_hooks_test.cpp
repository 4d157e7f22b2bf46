// The game-mode hooks around interstitials: the delay after a lost level
// and the start request after every greet but the first. (The start
// blocker holds a real level's start: tests/game/app/interstitial_road_test.cpp.)

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "game/level_flow/variations/knotwarden_mission_data.h"
#include "game/services/ads/hooks/delay_intersitial_on_fail.h"
#include "game/services/ads/hooks/handle_intersitial_game_mode.h"
#include "rule_world.h"

namespace game::test {
namespace {

struct DelayOnFail : AdWorld, testing::Test {
    kestrun::BlackboardKey* global = engine::DataAsset::Create<kestrun::BlackboardKey>();
    kestrun::floatCVK* timer = MakeKey<kestrun::floatCVK>("InterstitialElapsed");
    kestrun::floatCVK* duration = MakeKey<kestrun::floatCVK>("InterstitialTimer");
    kestrun::intCVK* levelCount = MakeKey<kestrun::intCVK>("CurrentLevelCount");
    MissionDictionaryDataCVK* missionsKey = MakeKey<MissionDictionaryDataCVK>("Missions");
    velmor::MissionDictionaryData* missions = engine::DataAsset::Create<velmor::MissionDictionaryData>();
    kestrun::EventSignalContainer<>* lost = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    DelayIntersitialOnFail* delay = engine::SceneObject::Create("Delay")->AddComponent<DelayIntersitialOnFail>();

    DelayOnFail() {
        global->SetVariableConfigKeyID("Ads");
        kestrun::GlobalBlackboardKeeper::Add(global, board);
        board->SetValueOrCreateNewAndSet(*timer, engine::Boxed::Of(29.6f));
        board->SetValueOrCreateNewAndSet(*duration, engine::Boxed::Of(30.0f));
        board->SetValueOrCreateNewAndSet(*levelCount, engine::Boxed::Of(7));
        board->SetValueOrCreateNewAndSet(*missionsKey, engine::Boxed::Of(engine::Ref<velmor::MissionDictionaryData>(missions)));
        Mission(7, true);
        Mission(8, false);
        missions->Data().Insert(9, engine::Ref<velmor::MissionData>(engine::DataAsset::Create<velmor::MissionData>()));
        Bind(delay->InterstitialTimer(), timer);
        Bind(delay->InterstitialFreeDuration(), duration);
        Bind(delay->CurrentLevelCount(), levelCount);
        Bind(delay->ActiveMissionDictionary(), missionsKey);
        delay->SetLevelFailedSignal(lost);
        delay->OnApplicationPrepare(false);
    }
    void Mission(int level, bool extraTime) {
        auto* mission = engine::DataAsset::Create<KnotwardenMissionData>();
        mission->AddExtraTimeOnFail = extraTime;
        missions->Data().Insert(level, engine::Ref<velmor::MissionData>(mission));
    }
    template <class Field, class Key>
    void Bind(Field& field, Key* key) {
        field.Key = key;
        field.Options = kestrun::VariableFieldOptions::Global;
        field.BlackboardKey = global;
    }
    float Timer() const { return timer->Get(board)->Value(); }
    void SetTimer(float value) const { timer->Get(board)->SetValue(value); }
    void SetLevel(int value) const { levelCount->Get(board)->SetValue(value); }
};

TEST_F(DelayOnFail, RepeatedLossesOnALevelMarkedForExtraTimePushTheTimerBackOnTheFirstThirdAndFifth) {
    engine::LogCapture log;
    std::vector<float> after;
    for (int loss = 1; loss <= 5; ++loss) {
        SetTimer(29.6f);
        lost->Raise();
        after.push_back(Timer());
    }
    EXPECT_NEAR(after[0], 24.6f, 1e-4f);
    EXPECT_FLOAT_EQ(after[1], 29.6f);
    EXPECT_NEAR(after[2], 24.6f, 1e-4f);
    EXPECT_FLOAT_EQ(after[3], 29.6f);
    EXPECT_NEAR(after[4], 24.6f, 1e-4f);
    const std::vector<std::string> texts = log.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Extra time added"), 3);
}

TEST_F(DelayOnFail, ATimerBelowTheMarginIsKeptButTheLossIsStillBookedAndLogged) {
    engine::LogCapture log;
    SetTimer(29.4f);
    lost->Raise();
    EXPECT_FLOAT_EQ(Timer(), 29.4f);
    EXPECT_TRUE(log.Contains("Extra time added"));
    EXPECT_EQ(delay->LastFailedLevel(), 7);
}

TEST_F(DelayOnFail, OnlyLevelsWhoseGameMissionAsksForItAndNoFirstLossAtLevelCount0) {
    for (int level : {8, 9, 10, 0}) {
        SetLevel(level);
        SetTimer(29.6f);
        lost->Raise();
        EXPECT_FLOAT_EQ(Timer(), 29.6f) << "level count " << level;
    }
    Mission(0, true);
    SetLevel(0);
    lost->Raise();
    EXPECT_FLOAT_EQ(Timer(), 29.6f) << "the first loss at 0 counts as a repeat";
    EXPECT_EQ(delay->LastFailedLevel(), -1);
}

TEST(HandleIntersitialGameModeTest, EveryGreetButTheFirstRequestsTheStartOneFrameLater) {
    auto* greet = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    auto* start = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    int starts = 0;
    start->Register(kestrun::Action<>([&starts] { ++starts; }));
    auto* handle = engine::SceneObject::Create("Handle")->AddComponent<HandleIntersitialGameMode>();
    handle->GameModeGreetSignal = greet;
    handle->RequestGameModeStart = start;
    handle->OnApplicationPrepare(false);
    handle->OnApplicationPrepare(true);
    greet->Raise();
    StepAdFrames(3);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(handle->isFirstRun);
    greet->Raise();
    EXPECT_EQ(starts, 0);
    StepAdFrames(1);
    EXPECT_EQ(starts, 1) << "one frame after the greet, once though prepared twice";
}

} // namespace
} // namespace game::test
