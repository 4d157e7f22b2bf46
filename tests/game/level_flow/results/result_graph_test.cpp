// The result graph of data/results/graphs/Result.graph.json run as content
// runs it: a state machine from the panel-set choice through grading,
// reward, stars, coins and buttons to the next level's requests, over a
// level with a drawn rope and the authored success panel of
// data/results/templates/SuccessPanel.template.json.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_blackboard.h"
#include "engine/graph/graph_owner.h"
#include "game/rope/drawing/level_solutions.h"
#include "result_services_double.h"
#include "result_world.h"
#include "../../rope/drawing/rope_level.h"

namespace game {
namespace {

// Loads the authored result graph and runs it frame by frame against a real panel, blackboards and
// a rope level. The constructor fills the boards with the rope controller, the known solutions and
// the three panel sets, then gives the graph to its owner. Each test sets the level, draws ropes,
// starts the graph and steps frames until the coins, texts, stars and signals can be checked. The
// world member must come before the sets, because its constructor sets the resource root the panel
// is loaded from. The counters register on the signals before the graph starts, so no early raise
// is missed.
struct ResultGraph : ::testing::Test {
    test_support::ServicesDouble services;
    test_support::ResultWorld world;
    test::RopeLevel level{test::LevelOptions{20.0f, 7.0f, -1.0f}};
    std::vector<test_support::PanelSetParts> sets = world.InstantiatePanel();
    test_support::PanelSetParts defaultSet = sets.at(0);
    test_support::PanelSetParts set1 = sets.at(1);
    test_support::PanelSetParts set2 = sets.at(2);
    std::shared_ptr<int> nextLevels = world.Count(world.nextLevel);
    std::shared_ptr<int> increments = world.Count(world.levelIncrement);
    std::shared_ptr<int> finalizes = world.Count(world.finalize);
    engine::GraphOwner* owner = nullptr;

    ResultGraph() {
        world.SetCoins(500);
        auto* solutions = engine::SceneObject::Create("Solutions")->AddComponent<LevelSolutions>();
        // The first solution joins 3 and 5 directly, the second goes through 7. A test that draws
        // 3 to 5 alone therefore matches the first.
        solutions->Solutions.resize(2);
        solutions->Solutions[0].SolutionCouples = {{3, 5}};
        solutions->Solutions[1].SolutionCouples = {{3, 7}, {7, 5}};
        world.PutObject(world.ropeKey, level.controller->sceneObject());
        world.PutObject(world.solutionsKey, solutions->sceneObject());
        // The tutorial key gets a variable that holds null, which differs from a key with no
        // variable on the board.
        world.PutObject(world.tutorialKey, nullptr);
        world.PutSet(world.defaultKey, defaultSet.set);
        world.PutSet(world.set1Key, set1.set);
        world.PutSet(world.set2Key, set2.set);
        engine::SceneObject* graphObject = engine::SceneObject::Create("ResultGraph");
        graphObject->AddComponent<engine::GraphBlackboard>();
        owner = graphObject->AddComponent<engine::GraphOwner>();
        // The cast gives null when the loaded asset is of another type.
        owner->SetGraphAsset(dynamic_cast<engine::GraphAsset*>(engine::Resources::Load("graphs/Result.graph.json")));
    }
    static void Frames(int count) {
        // Thirty frames make one second, so Frames(60) runs two seconds of game time.
        for (int i = 0; i < count; ++i) engine::Application::Step(1.0f / 30.0f);
    }
};

TEST_F(ResultGraph, AKnownSolutionDrawnAtLevel8GivesThreeStarsTheCoinsAndTheNextLevelOnTheClick) {
    world.SetLevel(8);
    level.Draw(3, 5);
    ASSERT_EQ(level.controller->Ropes().size(), 1u);
    engine::LogCapture log;
    owner->StartGraph();
    ASSERT_TRUE(owner->IsRunning());
    Frames(2);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{}) << "every field of the graph resolves";

    EXPECT_EQ(world.Used(), set1.set);
    EXPECT_TRUE(set1.set->sceneObject()->activeSelf());
    EXPECT_FALSE(set2.set->sceneObject()->activeSelf());
    // 3 stars: twice the star value 10 of level 8; the base reward of its band is 25.
    EXPECT_EQ(world.Coins(), 545);
    EXPECT_EQ(set1.coinText->text, "45");
    // Three times the whole gain of 45, star coins and base reward together.
    EXPECT_EQ(set1.tripleText->text, "135");
    // The stars appear over time, so they are checked only after two more seconds.
    Frames(60);
    EXPECT_EQ(set1.StarsShown(), (std::vector<bool>{true, true, true}));

    ASSERT_TRUE(set1.next->Click());
    Frames(2);
    EXPECT_EQ(*nextLevels, 1);
    EXPECT_EQ(*increments, 1);
    EXPECT_EQ(*finalizes, 1);
    EXPECT_FALSE(owner->IsRunning()) << "the machine finished";
    EXPECT_TRUE(owner->lastSuccess());
    // The click adds no coins; the 45 were credited at the grant.
    EXPECT_EQ(world.Coins(), 545);
}

TEST_F(ResultGraph, TriplingGoesOnToTheNextLevelRightAfterTheVideo) {
    world.SetLevel(8);
    level.Draw(3, 5);
    // The second rope belongs to no known solution, so the drawing no longer counts as one.
    level.Draw(5, 9);
    owner->StartGraph();
    Frames(2);
    // One star at level 8: no star coins, the base reward 25.
    EXPECT_EQ(world.Coins(), 525);
    ASSERT_TRUE(set1.triple->Click());
    // 500 + 3 * 25 = 575, already there before another frame runs because the double finishes the
    // video inside the click.
    EXPECT_EQ(world.Coins(), 575);
    Frames(2);
    EXPECT_EQ(*increments, 1);
    EXPECT_EQ(*finalizes, 1);
    Frames(60);
    // The reveal still shows the gained star although the next level was requested before these 60
    // frames.
    EXPECT_EQ(set1.StarsShown(), (std::vector<bool>{true, false, false}));
}

} // namespace
} // namespace game
