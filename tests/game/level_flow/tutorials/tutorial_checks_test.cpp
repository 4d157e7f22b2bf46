// The tutorial checks of a level attempt: retries of the same level, the
// tutorial levels, the single and darkened tutorials by mission entry, and
// the in-level solve button.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../game_mode/game_mode_world.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/transform.h"
#include "engine/ui/button.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "game/level_flow/tutorials/tutorial_checks.h"
#include "game/level_flow/tutorials/tutorial_missions.h"
#include "studio/events/game_event.h"

namespace game {
namespace {

using test_support::Asset;
using test_support::MakeKey;

// Runs the two tutorial-check tasks against in-memory blackboards, events and mission entries. The
// double answers lookups from a map that each test fills, and the fixture installs it as the
// active missions. A test wires a task, sets the level number on the progression board and calls
// Execute() once per attempt. The tasks keep their retry count between calls, so the sequence of
// levels and executions is itself the input, and the results are read from event counters and the
// solve panel.
class MissionsDouble : public IActiveMissions {
public:
    std::map<int, TutorialMissionCounts> entries;
    // A level without an entry gives an empty optional, which is how the tests express "no mission
    // for this level".
    std::optional<TutorialMissionCounts> Find(int levelNumber) const override {
        auto found = entries.find(levelNumber);
        return found == entries.end() ? std::nullopt : std::optional(found->second);
    }
};

// Holds the shared assets and counts the raised events. The counters run for the whole test, so
// expectations state totals so far and not raises per attempt.
struct TutorialChecks : ::testing::Test {
    kestrun::BlackboardKey* progression = Asset<kestrun::BlackboardKey>();
    kestrun::BlackboardKey* gameplay = Asset<kestrun::BlackboardKey>();
    kestrun::intCVK* levelCount = MakeKey<kestrun::intCVK>("LevelCount");
    kestrun::ButtonCVK* solveButtonKey = MakeKey<kestrun::ButtonCVK>("SolveButton");
    velmor::IntListData* tutorialLevels = Asset<velmor::IntListData>();
    velmor::GameEvent* hasTutorialEvent = Asset<velmor::GameEvent>();
    velmor::GameEvent* showSingle = Asset<velmor::GameEvent>();
    velmor::GameEvent* completed = Asset<velmor::GameEvent>();
    velmor::GameEvent* haloDecided = Asset<velmor::GameEvent>();
    velmor::GameEvent* darken = Asset<velmor::GameEvent>();
    kestrun::VariableBlackboard* board =
        engine::SceneObject::Create("Progression")->AddComponent<kestrun::VariableBlackboard>();
    // The button is made a child of this panel, and the tests look at the panel: hiding the solve
    // button means deactivating its parent.
    engine::SceneObject* solvePanel = engine::SceneObject::Create("SolvePanel");
    engine::Button* solveButton = nullptr;
    MissionsDouble missions;
    int hasTutorialRaises = 0;
    int singleRaises = 0;
    int darkenRaises = 0;

    TutorialChecks() {
        engine::Application::SetPlaying(true);
        progression->SetVariableConfigKeyID("Progression");
        gameplay->SetVariableConfigKeyID("Gameplay");
        kestrun::GlobalBlackboardKeeper::Add(progression, board);
        // Creates the LevelCount entry that Level() later looks up and changes in place.
        board->SetValueOrCreateNewAndSet(*levelCount, engine::Boxed::Of(1));
        engine::SceneObject* buttonObject = engine::SceneObject::Create("SolveButton");
        buttonObject->transform()->SetParent(solvePanel->transform(), false);
        solveButton = buttonObject->AddComponent<engine::Button>();
        auto* gameplayBoard = engine::SceneObject::Create("Gameplay")->AddComponent<kestrun::VariableBlackboard>();
        kestrun::GlobalBlackboardKeeper::Add(gameplay, gameplayBoard);
        gameplayBoard->SetValueOrCreateNewAndSet(*solveButtonKey, engine::Boxed::Of(engine::Ref<engine::Button>(solveButton)));
        // Level 4 is the one tutorial level in all these tests; the other numbers used are
        // ordinary levels.
        tutorialLevels->SetData({4});
        // Registers the address of the fixture's own double, so entries a test adds afterwards are
        // still seen by the tasks.
        TutorialMissions::Set(&missions);
        hasTutorialEvent->AddInstantListener([this](engine::Boxed) { ++hasTutorialRaises; });
        showSingle->AddInstantListener([this](engine::Boxed) { ++singleRaises; });
        darken->AddInstantListener([this](engine::Boxed) { ++darkenRaises; });
    }

    void Level(int level) { board->Get(*levelCount, false)->SetValue(level); }

    void Wire(CheckForTutorial& task) {
        task.HasTutorialEvent = hasTutorialEvent;
        task.ShowSingleTutorialEvent = showSingle;
        task.TutorialCompletedEvent = completed;
        task.HaloButtonDecidedEvent = haloDecided;
        task.ProgressionBlackboard = progression;
        task.LevelCountCVK = levelCount;
        task.TutorialLevelList = tutorialLevels;
        task.GameplayBlackboard = gameplay;
        task.IngameSolveButtonCVK = solveButtonKey;
    }
    // The darken check gets the same board, level key and level list, but no solve button or halo
    // event.
    void Wire(CheckForDarkenTutorial& task) {
        task.DarkenTutorialEvent = darken;
        task.ProgressionBlackboard = progression;
        task.LevelCountCVK = levelCount;
        task.TutorialLevelList = tutorialLevels;
    }
};

TEST_F(TutorialChecks, TheThirdAttemptOfALevelShowsTheSingleTutorialAndAnotherLevelStartsOver) {
    // The 2 is reached on the third attempt, when the retry count goes 0, 1, 2. The darker
    // threshold of 9 plays no part in this task's expectations.
    missions.entries[7] = {.FailCountForSingleTutorial = 2, .FailCountForDarkerTutorial = 9};
    missions.entries[8] = {.FailCountForSingleTutorial = 2, .FailCountForDarkerTutorial = 9};
    engine::SceneObject* extra = engine::SceneObject::Create("Extra");
    extra->SetTag(CheckForTutorial::kExtraTutorialTag);
    extra->SetActive(false); // authored hidden; the single tutorial shows it
    CheckForTutorial task;
    Wire(task);
    // Here singleRaises is the running total expected after the attempt, not the number raised by
    // it.
    struct Attempt {
        int level;
        int failCount;
        int singleRaises;
    };
    // Level 7 raises the event at retry 2. Moving to level 8 resets the count to 0, and its first
    // retry reaches 1, below the threshold, so the total stays at 1.
    for (const Attempt& a : {Attempt{7, 0, 0}, Attempt{7, 1, 0}, Attempt{7, 2, 1}, Attempt{8, 0, 1}, Attempt{8, 1, 1}}) {
        Level(a.level);
        EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
        EXPECT_EQ(task.failCount(), a.failCount) << "level " << a.level;
        EXPECT_EQ(singleRaises, a.singleRaises) << "level " << a.level << ", retry " << a.failCount;
        // Once shown, the extra object stays active through the level 8 attempts, since the total
        // never returns to 0.
        EXPECT_EQ(extra->activeSelf(), a.singleRaises > 0) << "level " << a.level << ", retry " << a.failCount;
    }
    EXPECT_EQ(task.previousLevel(), 8);
    EXPECT_EQ(hasTutorialRaises, 0);
    EXPECT_TRUE(solvePanel->activeSelf()) << "only a tutorial level hides the solve button";
}

TEST_F(TutorialChecks, ATutorialLevelRaisesItsTutorialAndHidesTheSolveButton) {
    CheckForTutorial task;
    Wire(task);
    // No mission entry is added, so being in the tutorial list is enough to raise the event.
    Level(4);
    engine::LogCapture log;
    task.Execute();
    EXPECT_EQ(hasTutorialRaises, 1);
    EXPECT_TRUE(task.HasTutorial.Value());
    EXPECT_TRUE(log.Contains("Has tutorial value : True"));
    EXPECT_FALSE(solvePanel->activeSelf());
    EXPECT_EQ(singleRaises, 0);
}

TEST_F(TutorialChecks, TheTutorialFlagHoldsOverARestartOfTheSameLevelButNotIntoTheNext) {
    // Thresholds of 9 keep the single tutorial out of this short sequence. Level 5 is not in the
    // tutorial list, so the raise below can come only from the flag.
    missions.entries[5] = {.FailCountForSingleTutorial = 9, .FailCountForDarkerTutorial = 9};
    CheckForTutorial task;
    Wire(task);
    Level(5);
    // The first run makes level 5 the previous level, so the next run counts as a restart and
    // keeps the flag set in between.
    task.Execute();
    EXPECT_EQ(hasTutorialRaises, 0);
    task.HasTutorial.SetValue(true); // the fail panel's skip restarts level 5 with its tutorial
    task.Execute();
    EXPECT_EQ(hasTutorialRaises, 1);
    Level(6);
    task.Execute();
    EXPECT_FALSE(task.HasTutorial.Value()) << "level 6 has no tutorial";
    EXPECT_EQ(hasTutorialRaises, 1);
}

TEST_F(TutorialChecks, TheHaloAnswerIsLoggedAndHidesTheSolveButton) {
    CheckForTutorial task;
    Wire(task);
    Level(2);
    task.Execute();
    // The panel must still be visible after Execute(), so that hiding it can be credited to the
    // halo event. The answer raised is false, and the panel is hidden all the same.
    ASSERT_TRUE(solvePanel->activeSelf());
    engine::LogCapture log;
    haloDecided->Raise(engine::Boxed::Of(false));
    EXPECT_TRUE(log.Contains("Halo button decided to : False"));
    EXPECT_FALSE(solvePanel->activeSelf());
}

TEST_F(TutorialChecks, TheDarkenedTutorialNeedsAMissionEntryAndNoTutorialShown) {
    missions.entries[4] = {.FailCountForSingleTutorial = 9, .FailCountForDarkerTutorial = 9};
    missions.entries[7] = {.FailCountForSingleTutorial = 9, .FailCountForDarkerTutorial = 1};
    CheckForDarkenTutorial task;
    Wire(task);
    Level(4);
    // Set by hand, because the flag is an input here: with it on, the mission entry for level 4 is
    // not enough to darken.
    task.HasTutorial.SetValue(true);
    task.Execute();
    EXPECT_EQ(darkenRaises, 0) << "the level's tutorial is shown";
    // With the flag off, level 4 darkens on its second run, long before the 9 retries in its
    // entry, so a tutorial level does not wait for the threshold.
    task.HasTutorial.SetValue(false);
    task.Execute();
    EXPECT_EQ(darkenRaises, 1) << "a tutorial level with a mission entry";
    // Level 7 is an ordinary level with a threshold of 1: its first attempt has count 0 and adds
    // nothing, its retry has count 1 and raises the total to 2.
    Level(7);
    task.Execute();
    EXPECT_EQ(darkenRaises, 1) << "first attempt of level 7";
    task.Execute();
    EXPECT_EQ(darkenRaises, 2) << "one retry of level 7";
    Level(9);
    task.Execute();
    task.Execute();
    EXPECT_EQ(darkenRaises, 2) << "level 9 has no mission entry";
}

TEST_F(TutorialChecks, WithoutActiveMissionsOnlyTutorialLevelsAreShown) {
    // Undoes the registration made by the fixture's constructor, so the task runs with no active
    // missions at all.
    TutorialMissions::Reset();
    CheckForTutorial task;
    Wire(task);
    Level(3);
    // Four attempts bring level 3 to its third retry, beyond the 2 that sufficed for level 7, and
    // still nothing is raised without missions.
    for (int i = 0; i < 4; ++i) task.Execute();
    EXPECT_EQ(singleRaises, 0);
    Level(4);
    task.Execute();
    EXPECT_EQ(hasTutorialRaises, 1);
}

} // namespace
} // namespace game
