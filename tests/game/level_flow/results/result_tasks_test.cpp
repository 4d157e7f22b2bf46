// The result tasks over a progression blackboard holding the level count.

#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "framework/blackboards/global_blackboard_keeper.h"
#include "framework/blackboards/variable_blackboard.h"
#include "game/level_flow/results/result_tasks.h"
#include "result_services_double.h"
#include "../game_mode/game_mode_world.h"

namespace game {
namespace {

using test_support::Asset;
using test_support::MakeKey;

struct ResultTasks : ::testing::Test {
    kestrun::BlackboardKey* progression = Asset<kestrun::BlackboardKey>();
    kestrun::intCVK* levelCount = MakeKey<kestrun::intCVK>("LevelCount");
    kestrun::VariableBlackboard* board =
        engine::SceneObject::Create("Progression")->AddComponent<kestrun::VariableBlackboard>();

    ResultTasks() {
        engine::Application::SetPlaying(true);
        progression->SetVariableConfigKeyID("Progression");
        kestrun::GlobalBlackboardKeeper::Add(progression, board);
        board->SetValueOrCreateNewAndSet(*levelCount, engine::Boxed::Of(10));
    }
    void Level(int level) { board->Get(*levelCount, false)->SetValue(level); }
};

TEST_F(ResultTasks, CalculateRewardAddsTheBaseRewardOfTheLevelsOwnBandToTheStarCoins) {
    auto* table = Asset<velmor::IntIntDictionaryData>();
    table->Data().Insert(10, 25);
    table->Data().Insert(20, 50);
    CalculateReward task;
    task.ProgressionBlackboardKey = progression;
    task.LevelCountCVK = levelCount;
    task.LevelCoinDictionary = table;
    task.GainedCoinsFromStars.SetValue(15);
    EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
    EXPECT_EQ(task.GainedCoin.Value(), 40) << "level 10 is in the band of key 10";
    Level(11);
    task.Execute();
    EXPECT_EQ(task.GainedCoin.Value(), 65);
}

TEST_F(ResultTasks, AMissingLevelCountIsLoggedAndCountsAsTheFirstLevel) {
    CalculateReward task;
    task.ProgressionBlackboardKey = progression;
    engine::LogCapture log;
    task.Execute();
    EXPECT_EQ(task.GainedCoin.Value(), 1);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"CalculateReward: the level count cannot be read; level 1 is used."}));
}

TEST_F(ResultTasks, CheckForAppReviewAsksOnceOnTheSameTaskAtLevelThreeAndAlwaysSucceeds) {
    test_support::ServicesDouble services;
    CheckForAppReview task;
    task.ProgressionBlackboardKey = progression;
    task.LevelCountCVK = levelCount;
    for (int level : {2, 3, 3, 4}) {
        Level(level);
        EXPECT_EQ(task.Execute(), engine::TaskStatus::Success) << level;
    }
    EXPECT_EQ(services.calls, (std::vector<std::string>{"review info", "review flow"}));
    EXPECT_TRUE(task.Requested());
}

TEST_F(ResultTasks, SetStarsHidesTheDisplayWhenDisabledAndHidesEveryStarBeforeTheReveal) {
    auto* display = engine::SceneObject::Create("Stars");
    auto* real = engine::SceneObject::Create("RealStars");
    auto* star = engine::SceneObject::Create("Star");
    star->transform()->SetParent(real->transform());
    SetStars task;
    task.StarsParent.SetValue(display);
    task.RealStarsParent.SetValue(real);
    task.StarsDisabled.SetValue(true);
    EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
    EXPECT_FALSE(display->activeSelf());
    EXPECT_TRUE(star->activeSelf()) << "no reveal started";
    task.StarsDisabled.SetValue(false);
    task.GainedStars.SetValue(1);
    EXPECT_EQ(task.Execute(), engine::TaskStatus::Success) << "success at once, the reveal goes on";
    EXPECT_TRUE(display->activeSelf());
    EXPECT_FALSE(star->activeSelf());
}

} // namespace
} // namespace game
