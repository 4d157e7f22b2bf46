// Grading a won level over real drawn ropes, the pins' known solutions and
// the rope budget.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "game/level_flow/results/calculate_stars.h"
#include "game/level_flow/tutorials/tutorial_controller.h"
#include "game/rope/drawing/level_solutions.h"
#include "result_world.h"
#include "../../rope/drawing/rope_level.h"

namespace game {
namespace {

using Draws = std::vector<std::pair<int, int>>;

// Pins 3 (0,0), 5 (5,0), 7 (0,4), 9 (11,0): solution 0 is 3-5 (5 long),
// solution 1 is 3-7, 7-5 (about 10.4): a reference of about 7.7.
struct GradedLevel {
    test_support::ResultWorld world;
    test::RopeLevel level{test::LevelOptions{20.0f, 7.0f, -1.0f}};
    LevelSolutions* solutions = engine::SceneObject::Create("Solutions")->AddComponent<LevelSolutions>();
    CalculateStars task;

    // Every key the task reads is put on a board here, so a test only changes what it is about.
    // The tutorial entry is null, which makes grading without a tutorial controller the default.
    GradedLevel() {
        solutions->Solutions.resize(2);
        solutions->Solutions[0].SolutionCouples = {{3, 5}};
        solutions->Solutions[1].SolutionCouples = {{3, 7}, {7, 5}};
        world.PutObject(world.ropeKey, level.controller->sceneObject());
        world.PutObject(world.solutionsKey, solutions->sceneObject());
        world.PutObject(world.tutorialKey, nullptr);
        task.GameplayBlackboardKey = world.gameplayKey;
        task.TutorialControllerCVK = world.tutorialKey;
        task.RopeControllerCVK = world.ropeKey;
        task.LevelSolutionsCVK = world.solutionsKey;
        task.ProgressionBlackboardKey = world.progressionKey;
        task.LevelCountCVK = world.levelCount;
        task.LevelStarCoinDictionary = world.starCoins;
        task.ProgressStartLevel.SetValue(2);
        // Starts as true so that the false expected after Execute proves that the task wrote it.
        task.StarsDisabled.SetValue(true);
    }
    // The check counts all ropes of the level, so call this once on a fresh level. It also shows
    // that no draw was refused, which would otherwise change the length being graded. A failed
    // ASSERT only leaves this helper, and the calling test goes on.
    void Draw(const Draws& draws) {
        for (const auto& [from, to] : draws) level.Draw(from, to);
        ASSERT_EQ(level.controller->Ropes().size(), draws.size());
    }
};

// One table row: the level number and the draws go in, the stars and coins are expected.
struct StarCase {
    const char* name;
    int level;
    Draws draws;
    bool extraRope;
    int stars, coins;
};

class StarCases : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarCases, GradedOverTheDrawnRopes) {
    const StarCase& row = GetParam();
    GradedLevel graded;
    graded.world.SetLevel(row.level);
    graded.Draw(row.draws);
    // The extra rope has to be reported before Execute, which grades with what it knows at that
    // moment.
    if (row.extraRope) graded.level.extraGained->Raise();
    EXPECT_EQ(graded.task.Execute(), engine::TaskStatus::Success);
    EXPECT_EQ(graded.task.GainedStars.Value(), row.stars);
    EXPECT_EQ(graded.task.GainedCoinsFromStars.Value(), row.coins);
    EXPECT_FALSE(graded.task.StarsDisabled.Value());
}

// Level 8 is in the star band of key 10, worth 10 coins a star.
INSTANTIATE_TEST_SUITE_P(
    Table, StarCases,
    ::testing::Values(StarCase{"IntroductoryRange", 2, {{3, 5}, {5, 9}}, false, 3, 0},
                      StarCase{"KnownSolution", 8, {{3, 5}}, false, 3, 20},
                      StarCase{"KnownSolutionLongerThanTheMeanInAnotherOrder", 8, {{5, 7}, {7, 3}}, false, 3, 20},
                      StarCase{"LessThanTwoAboveTheReference", 8, {{3, 7}, {3, 5}}, false, 2, 10},
                      StarCase{"TwoOrMoreAboveTheReference", 8, {{3, 5}, {5, 9}}, false, 1, 0},
                      StarCase{"OneStarUpToLevelFive", 4, {{3, 5}, {5, 9}}, false, 1, 3},
                      StarCase{"ExtraRopeGained", 8, {{3, 5}, {5, 9}}, true, 3, 20}),
    [](const auto& info) { return std::string(info.param.name); });

// Draw 3-5 is a known solution and would earn three stars with everything in place, so the single
// star comes from the missing part alone.
TEST(CalculateStarsTest, AMissingRopeControllerOrSolutionsIsLoggedAndGivesOneStar) {
    GradedLevel graded;
    graded.world.SetLevel(8);
    graded.Draw({{3, 5}});
    // The key can be read but leads to an object without a RopeController, a different miss from
    // the unreadable key further down.
    graded.world.PutObject(graded.world.ropeKey, graded.solutions->sceneObject());
    engine::LogCapture log;
    graded.task.Execute();
    EXPECT_EQ(graded.task.GainedStars.Value(), 1);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"CalculateStars: the object of RopeControllerCVK carries no RopeController."});

    // The rope controller is put back so that the second run lacks nothing but the solutions.
    graded.world.PutObject(graded.world.ropeKey, graded.level.controller->sceneObject());
    auto* missing = engine::DataAsset::Create<kestrun::SceneObjectCVK>();
    missing->SetOwnID("Missing");
    graded.task.LevelSolutionsCVK = missing;
    graded.task.Execute();
    EXPECT_EQ(graded.task.GainedStars.Value(), 1) << "no known solutions, no reference";
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).back(),
              "CalculateStars: LevelSolutionsCVK \"Missing\" cannot be read from its blackboard.");
}

// The same draws already earn three stars without a tutorial controller, so the stars alone would
// not show that it was consulted. Its stored answer does: index 1, the solution 3-7, 7-5, drawn
// here from the other end.
TEST(CalculateStarsTest, TheLevelsTutorialControllerTellsWhichSolutionWasDrawn) {
    GradedLevel graded;
    graded.world.SetLevel(8);
    engine::SceneObject* holder = engine::SceneObject::Create("Tutorial");
    auto* tutorial = holder->AddComponent<TutorialController>();
    tutorial->RopeController = graded.level.controller;
    tutorial->levelSolutions = graded.solutions;
    graded.world.PutObject(graded.world.tutorialKey, holder);
    graded.Draw({{5, 7}, {7, 3}});
    EXPECT_EQ(graded.task.Execute(), engine::TaskStatus::Success);
    EXPECT_EQ(tutorial->usedSolution(), std::optional<int>(1)) << "asked, and kept its answer";
    EXPECT_EQ(graded.task.GainedStars.Value(), 3) << "a known solution, though longer than the mean";
}

} // namespace
} // namespace game
