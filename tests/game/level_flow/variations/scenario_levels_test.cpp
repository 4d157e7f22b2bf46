// Scenario levels: the normal version replaces the scenario one only after
// an attempt, and only once; the authoring step places scenario versions
// at every fourth level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "game/level_flow/variations/scenario_levels.h"
#include "variation_world.h"

namespace game {
namespace {

using namespace test_support;

// Sets the task up with level 2 current and its mission being the scenario version, spread over
// three boards so that each key must be looked up on its own board. Members are initialised in the
// order they are declared, so the boards have to stay above the keys put on them, and the missions
// above the dictionary that holds them.
struct Scenario : ::testing::Test {
    MainBoard progression{"Progression"};
    MainBoard session{"Session"};
    MainBoard remote{"Remote"};
    kestrun::intCVK* levelKey = progression.Put<kestrun::intCVK>("LevelCount", 2);
    kestrun::intCVK* attemptsKey = session.Put<kestrun::intCVK>("LevelAttemptCount", 0);
    KnotwardenMissionData* normal = Mission("Level2");
    KnotwardenMissionData* scenario = Mission("Level2S");
    velmor::MissionDictionaryData* missions = Missions({{1, Mission("Level1")}, {2, scenario}});
    MissionDictionaryDataCVK* missionsKey =
        remote.Put<MissionDictionaryDataCVK>("ActiveMissions", engine::Ref<velmor::MissionDictionaryData>(missions));
    LevelListConfig* list = engine::DataAsset::Create<LevelListConfig>();
    HideScenarioLevel task;

    Scenario() {
        // The flag marks the mission as a scenario, and the link names the mission whose scene
        // takes its place: Level2S gives way to Level2.
        scenario->IsScenarioLevel = true;
        scenario->NormalLevelData = normal;
        // Level2S stands in the list twice, so a task that replaced just the first match would
        // fail the tests.
        list->SetLevelScenes({"Level1", "Level2S", "Level3", "Level2S"});
        task.ProgressionBB = progression.key;
        task.LevelCountCVK = levelKey;
        task.SessionBB = session.key;
        task.LevelAttemptCountCVK = attemptsKey;
        task.RemoteBB = remote.key;
        task.MissionDictionaryDataCVK = missionsKey;
        task.LevelListConfig = list;
    }
    // Writes the same variable the task reads through its attempts key, so a test can change the
    // count between two runs.
    void SetAttempts(int attempts) { session.board->Get(*attemptsKey, false)->SetValue(attempts); }
};

TEST_F(Scenario, TheNormalVersionReplacesTheScenarioOnlyAfterAnAttempt) {
    // The count still has its starting value 0: the task reports success but leaves the scenario
    // scenes in place.
    EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
    EXPECT_EQ(list->LevelScenes(), (std::vector<std::string>{"Level1", "Level2S", "Level3", "Level2S"}));

    SetAttempts(1);
    engine::LogCapture log;
    task.Execute();
    EXPECT_EQ(list->LevelScenes(), (std::vector<std::string>{"Level1", "Level2", "Level3", "Level2"}));
    EXPECT_TRUE(log.Contains("Should change scene to Level2"));

    // The level and the attempts are as before, so this run shows that a list already changed is
    // left as it is.
    task.Execute();
    EXPECT_EQ(list->LevelScenes(), (std::vector<std::string>{"Level1", "Level2", "Level3", "Level2"}));
}

TEST_F(Scenario, ANormalLevelOrAMissingDictionaryChangesNothing) {
    // Three attempts would be enough for a replacement, so the unchanged list comes from the
    // current level being 1, whose mission the fixture does not mark as a scenario.
    SetAttempts(3);
    progression.board->Get(*levelKey, false)->SetValue(1);
    task.Execute();
    EXPECT_EQ(list->LevelScenes()[1], "Level2S");
    // No board holds a variable for this key, so the task finds no dictionary. The level goes back
    // to 2 so that nothing else can explain the unchanged list.
    task.MissionDictionaryDataCVK = MakeKey<MissionDictionaryDataCVK>("Elsewhere");
    progression.board->Get(*levelKey, false)->SetValue(2);
    EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
    EXPECT_EQ(list->LevelScenes()[1], "Level2S");
}

// The place depends on the level number modulo 4. Scenario versions exist for 4, 5 and 6, with
// remainders 0, 1 and 2. The first dictionary takes remainder 1 and so gets Level5S; the second
// takes 0 and 1 and gets Level4S and Level5S. Level 6 keeps its normal mission in both.
TEST(SetMissionDictonaryScenarioLevelsTest, ScenariosGoToTheLevelsOfTheirRemainder) {
    std::vector<KnotwardenMissionData*> levels;
    std::vector<std::pair<int, velmor::MissionData*>> entries;
    for (int n = 1; n <= 8; ++n) {
        levels.push_back(Mission("Level" + std::to_string(n)));
        entries.emplace_back(n, levels.back());
    }
    // Two dictionaries over the same missions, so the second pass starts from normal levels and
    // not from the result of the first.
    auto* firstOfFour = Missions(entries);
    auto* firstAndLast = Missions(entries);
    auto* authoring = engine::DataAsset::Create<SetMissionDictonaryScenarioLevels>();
    for (int n : {4, 5, 6}) {
        KnotwardenMissionData* scenarioVersion = Mission("Level" + std::to_string(n) + "S");
        // Levels count from 1 and the vector from 0, so level 4 links to levels[3].
        scenarioVersion->NormalLevelData = levels[static_cast<size_t>(n - 1)];
        authoring->ScenarioMissions.push_back(scenarioVersion);
    }
    authoring->FirstOfFourScenario = firstOfFour;

    engine::LogCapture log;
    authoring->SetMissionDictionaries();
    // Levels 1 and 5 are the ones of remainder 1 up to 8, and each logs a line; only 5 has a
    // scenario version to be found.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"WORK OWRK WOR 1", "WORK OWRK WOR 5", "Found Level5S"}));
    EXPECT_EQ(firstOfFour->GetSceneNames(),
              (std::vector<std::string>{"Level1", "Level2", "Level3", "Level4", "Level5S", "Level6", "Level7", "Level8"}));

    // The first pass ran with the other dictionary unset and this one runs with the first cleared,
    // so each target is shown to work alone.
    authoring->FirstOfFourScenario = nullptr;
    authoring->FirstAndLastFourScenario = firstAndLast;
    authoring->SetMissionDictionaries();
    EXPECT_EQ(firstAndLast->GetSceneNames(),
              (std::vector<std::string>{"Level1", "Level2", "Level3", "Level4S", "Level5S", "Level6", "Level7", "Level8"}));
}

} // namespace
} // namespace game
