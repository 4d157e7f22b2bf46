// The result tasks over a progression blackboard holding the level count.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "game/level_flow/results/result_tasks.h"
#include "game/level_flow/results/set_used_panel_set.h"
#include "result_services_double.h"
#include "result_world.h"
#include "../game_mode/game_mode_world.h"

namespace game {
namespace {

using test_support::Asset;
using test_support::MakeKey;

// Runs the result tasks one by one through Execute, without a graph. ResultTasks registers a
// progression board whose level count starts at 10, which suits the reward and review tasks.
// PanelTasks uses the larger ResultWorld with three panel sets for the set choice and the star
// display. Tasks take their inputs from keys and boards, so tests change the boards or the task's
// fields between calls and execute the same task again.
struct ResultTasks : ::testing::Test {
    kestrun::BlackboardKey* progression = Asset<kestrun::BlackboardKey>();
    kestrun::intCVK* levelCount = MakeKey<kestrun::intCVK>("LevelCount");
    kestrun::VariableBlackboard* board =
        engine::SceneObject::Create("Progression")->AddComponent<kestrun::VariableBlackboard>();

    ResultTasks() {
        engine::Application::SetPlaying(true);
        progression->SetVariableConfigKeyID("Progression");
        // The tasks know only the key, so the board must be registered under it before one
        // executes.
        kestrun::GlobalBlackboardKeeper::Add(progression, board);
        board->SetValueOrCreateNewAndSet(*levelCount, engine::Boxed::Of(10));
    }
    // Relies on the variable the constructor created, since the result of Get is used unchecked.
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
    // Level 10 still belongs to key 10, so 25 + 15 = 40; level 11 moves to key 20 and gives 50 +
    // 15 = 65.
    EXPECT_EQ(task.GainedCoin.Value(), 40) << "level 10 is in the band of key 10";
    Level(11);
    task.Execute();
    EXPECT_EQ(task.GainedCoin.Value(), 65);
}

TEST_F(ResultTasks, AMissingLevelCountIsLoggedAndCountsAsTheFirstLevel) {
    // Neither the level count key nor the coin table is set. Level 1 without a table has a base
    // reward of 1, and no star coins are added.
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
    // One task object serves all four passes because the memory of having asked lives in it. Level
    // 3 comes twice to show that the second visit asks nothing, while the task still succeeds.
    for (int level : {2, 3, 3, 4}) {
        Level(level);
        EXPECT_EQ(task.Execute(), engine::TaskStatus::Success) << level;
    }
    EXPECT_EQ(services.calls, (std::vector<std::string>{"review info", "review flow"}));
    EXPECT_TRUE(task.Requested());
}

// Holds three sets built in code; the default one has no triple button. The double comes first so
// that the tasks find registered services.
struct PanelTasks : ::testing::Test {
    test_support::ServicesDouble services;
    test_support::ResultWorld world;
    test_support::PanelSetParts defaultSet = world.MakeSet("Default", false);
    test_support::PanelSetParts set1 = world.MakeSet("Set1");
    test_support::PanelSetParts set2 = world.MakeSet("Set2");

    // The chooser and the star task are declared further down but already exist here, as all
    // members are initialised before the constructor body runs.
    PanelTasks() {
        WireChooser();
        stars.SuccessPanelBlackoardKey = world.panelKey;
        stars.UsedPanelSetCVK = world.usedKey;
        world.PutSet(world.defaultKey, defaultSet.set);
        world.PutSet(world.set1Key, set1.set);
        world.PutSet(world.set2Key, set2.set);
    }
    SetUsedPanelSet chooser;
    SetStars stars;

    // Gives the chooser its board keys and variable keys. Tests then replace single fields to take
    // one set or variable away.
    void WireChooser() {
        SetUsedPanelSet& task = chooser;
        task.SuccessPanelBBKey = world.panelKey;
        task.Set_DefaultCVK = world.defaultKey;
        task.Set_1CVK = world.set1Key;
        task.Set_2CVK = world.set2Key;
        task.UsedUISetCVK = world.usedKey;
        task.RemoteBBKey = world.remoteKey;
        task.SelectedUISetCVK = world.selectedSet;
        task.ProgressionBBKey = world.progressionKey;
        task.LevelCountCVK = world.levelCount;
        // With this start level, levels 1 and 2 lead to the default set in the tests below, and
        // levels 5 and 7 to the alternatives.
        task.ProgressStartLevel.SetValue(2);
    }
};

// The rules apply in order. Up to the last introductory level, here 4, the default set is chosen.
// Above it, remote 0 asks for set 1 and any other value for set 2. A missing choice gives way to
// the other alternative, and the default set returns only when both are missing.
TEST_F(PanelTasks, TheSetChoiceTakesTheIntroductoryRangeTheRemoteSelectionAndMissingSets) {
    SuccessUIElementSet* d = defaultSet.set;
    SuccessUIElementSet* one = set1.set;
    SuccessUIElementSet* two = set2.set;
    struct Row {
        const char* name;
        int level, remote;
        SuccessUIElementSet *set1, *set2, *chosen;
    };
    const std::vector<Row> rows = {
        {"level equal to the last introductory level", 4, 1, one, two, d},
        {"one above it", 5, 0, one, two, one},
        {"remote selection picks set 2", 5, 1, one, two, two},
        {"any non-zero selection picks set 2", 5, -7, one, two, two},
        {"remote selection 1 with set 2 missing", 5, 1, one, nullptr, one},
        {"set 1 missing", 5, 0, nullptr, two, two},
        {"both alternatives missing", 5, 1, nullptr, nullptr, d},
    };
    for (const Row& row : rows) EXPECT_EQ(ChoosePanelSet(row.level, 4, row.remote, d, row.set1, row.set2), row.chosen) << row.name;
}

TEST_F(PanelTasks, SetUsedPanelSetShowsOnlyTheChosenSetAndWritesItAsTheUsedSet) {
    world.SetLevel(7);
    // A non-zero selection, so level 7 leads to set 2.
    world.Put(world.remote, world.selectedSet, 1);
    engine::LogCapture log;
    SetUsedPanelSet& task = chooser;
    EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
    EXPECT_EQ(world.Used(), set2.set);
    EXPECT_FALSE(defaultSet.set->sceneObject()->activeSelf());
    EXPECT_FALSE(set1.set->sceneObject()->activeSelf());
    EXPECT_TRUE(set2.set->sceneObject()->activeSelf());
    EXPECT_EQ(services.calls, std::vector<std::string>{"native open"});
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Used UI Set : Set2"});

    // The same task runs again to show that the earlier choice is undone: set 2 is hidden and the
    // default set comes back, although the remote selection is still 1.
    world.SetLevel(2);
    task.Execute();
    EXPECT_EQ(world.Used(), defaultSet.set);
    EXPECT_TRUE(defaultSet.set->sceneObject()->activeSelf());
    EXPECT_FALSE(set2.set->sceneObject()->activeSelf());
}

TEST_F(PanelTasks, AMissingDefaultSetOrUsedSetVariableIsLoggedAndTheTaskGoesOn) {
    world.SetLevel(1);
    // Level 1 calls for the default set, so with that set null there is nothing left to show.
    world.PutSet(world.defaultKey, nullptr);
    SetUsedPanelSet& task = chooser;
    // A fresh key that was never put on the board has no variable there. Its name is empty, hence
    // the empty quotes in the expected message.
    task.UsedUISetCVK = engine::DataAsset::Create<SuccessUIElementSetCVK>();
    engine::LogCapture log;
    EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
    // Checks for these two errors without ruling out others or fixing their order.
    EXPECT_THAT(log.Texts(engine::LogLevel::Error),
                ::testing::IsSupersetOf({"SetUsedPanelSet: UsedUISetCVK \"\" cannot be read from its blackboard.",
                                         "SetUsedPanelSet: the success panel has no default set."}));
    EXPECT_FALSE(set1.set->sceneObject()->activeSelf()) << "every set hidden all the same";

    world.PutSet(world.defaultKey, defaultSet.set);
    task.UsedUISetCVK = world.usedKey;
    // The remote selection is still the 0 that ResultWorld wrote, which asks for set 1. Without
    // its key the choice falls to set 2. Unlike a key that cannot be read, a key left null is not
    // an error here.
    task.Set_1CVK = nullptr;
    world.SetLevel(5);
    // Drops the errors of the first run, so the count below covers the second run alone.
    log.Clear();
    task.Execute();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "a set whose key is not set does not exist";
    EXPECT_EQ(world.Used(), set2.set);
}

// Run outside a graph, the task has no owner for the reveal: it says so and
// shows the gained stars at once instead of leaving them all hidden.
TEST_F(PanelTasks, SetStarsHidesTheUsedSetsDisplayWhenDisabledAndWithoutAnOwnerShowsTheStarsAtOnce) {
    // The used set is written directly, so SetStars is tested without the chooser.
    world.PutSet(world.usedKey, set1.set);
    SetStars& task = stars;
    task.StarsDisabled.SetValue(true);
    EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
    // Disabling hides the parent object of the display. The stars below keep their own active
    // flags, which is why all three still read true.
    EXPECT_FALSE(set1.stars->activeSelf());
    EXPECT_EQ(set1.StarsShown(), (std::vector<bool>{true, true, true})) << "no reveal started";
    task.StarsDisabled.SetValue(false);
    // One gained star leaves the first child active and turns the other two off.
    task.GainedStars.SetValue(1);
    engine::LogCapture log;
    EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
    EXPECT_TRUE(set1.stars->activeSelf());
    EXPECT_EQ(set1.StarsShown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{
                  "SetStars: the graph has no owner to run the star reveal on; the stars are shown at once"});
    EXPECT_TRUE(set2.stars->activeSelf()) << "only the used set's stars";
}

TEST_F(PanelTasks, SetStarsWithoutAUsedSetLogsAndSucceeds) {
    SetStars& task = stars;
    engine::LogCapture log;
    // ResultWorld put a null set under the used key, so the lookup succeeds and finds nothing to
    // show.
    EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "an empty used set is no lookup miss";
    // With no key at all the lookup itself fails, and that is logged. The two cases must stay
    // distinct.
    task.UsedPanelSetCVK = nullptr;
    task.Execute();
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"SetStars: UsedPanelSetCVK (no key) cannot be read from its blackboard."});
}

} // namespace
} // namespace game
