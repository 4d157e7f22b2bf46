// The progression tracking node on a graph file (its ports, the progression
// text, special events and their parameters, the failure output without
// reachability) and the result graph's end-of-level task over a real drawn
// level.

#include <gtest/gtest.h>

#include <string>

#include "analytics_test_support.h"
#include "engine/content/resources.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_owner.h"
#include "framework/variables/key_families/engine_keys.h"
#include "game/level_flow/tutorials/tutorial_controller.h"
#include "game/rope/drawing/level_solutions.h"
#include "game/services/analytics/level/progression_tracking_node.h"
#include "game/services/analytics/level/set_analytic_data.h"
#include "../../rope/drawing/rope_level.h"

namespace game::test {
namespace {

// Drives the two ways a level reports its progress to a recording analytics backend. In the first
// half a graph event enters the tracking node, and both the log lines and the backend calls show
// what was sent and which outputs ran. In the second half an end-of-level task reads its level
// number and controllers from global blackboards, then sends a time event followed by an event for
// the ropes drawn. Both halves check the exact event text, so a change to a separator, the padding
// or the send order shows up here.
struct ProgressionNode : AnalyticsWorld, testing::Test {
    engine::GraphOwner* owner = nullptr;
    // The resource root must be set before the load, and the graph asset must be in place before
    // StartGraph; Send relies on a running graph.
    ProgressionNode() {
        engine::Resources::Initialize("tests/game/services/data/analytics");
        owner = engine::SceneObject::Create("Graph")->AddComponent<engine::GraphOwner>();
        owner->SetGraphAsset(dynamic_cast<engine::GraphAsset*>(engine::Resources::Load("graphs/progression.graph.json")));
        owner->StartGraph();
    }
    Lines Send(const std::string& event) const {
        // The capture begins just before the event, so the returned lines belong to this one event
        // and not to the setup or an earlier Send.
        engine::LogCapture log;
        owner->SendEvent(event);
        return log.Texts();
    }
};

TEST_F(ProgressionNode, ItsPortsAreTheStoredNamesInTheirOrder) {
    const engine::FlowNode& node = *owner->graph()->FindNode("started");
    Lines names;
    for (const auto& entry : node.ports()) names.push_back(node.PortName(entry));
    EXPECT_EQ(names, Lines({"Out Any Try", "Out Event Sent Failure", "Out Event Sent Success", "Level ID", "Event Type",
                            "Special Event Name", "Special Event Params", "Try Send"}));
}

TEST_F(ProgressionNode, ProgressionEventsNameTheLevelInThreeDigitsAndGoOutThroughSuccessThenAnyTry) {
    EXPECT_EQ(Send("Started"), Lines({"GameAnalytics Progression Event = Start level_007", "success", "any try"}));
    // Completed and Failed log no success line, yet their backend calls are still expected below;
    // the log lines alone don't tell whether an event went out.
    EXPECT_EQ(Send("Completed"), Lines({"GameAnalytics Progression Event = Complete level_007", "any try"}));
    EXPECT_EQ(Send("Failed"), Lines({"GameAnalytics Progression Event = Fail level_100", "any try"}));
    EXPECT_EQ(ga->Calls(), Lines({"NewProgressionEvent(Start, level_007)", "NewProgressionEvent(Complete, level_007)",
                                  "NewProgressionEvent(Fail, level_100)"}));
}

TEST_F(ProgressionNode, SpecialEventsTakeThreeParametersCutTo15CharactersOrNoParam) {
    EXPECT_EQ(Send("Hint"), Lines({"GameAnalytics Sent special progression event, level_005:Hint:Solution2:FirstTry:Ropes",
                                   "any try"}));
    // The log of these two sends is not needed, because the backend list checked next accumulates
    // over all three events, Hint included.
    Send("Long");
    Send("Bare");
    EXPECT_EQ(ga->Calls(), Lines({"NewDesignEvent(level_005:Hint:Solution2:FirstTry:Ropes)",
                                  "NewDesignEvent(level_001:Name:TwentyCharacter:B)", "NewDesignEvent(level_001:Name:NoParam)"}));
    // The input has 16 letters of two bytes each in UTF-8, and 15 remain. A cut at 15 bytes would
    // keep seven letters and split the eighth.
    EXPECT_EQ(analytics::SpecialParameterText({"ÄÖÜäöüßÄÖÜäöüßÄÖ"}), "ÄÖÜäöüßÄÖÜäöüßÄ") << "characters, not bytes";
}

TEST_F(ProgressionNode, WithoutReachabilityNothingIsSentAndTheFailureOutputRuns) {
    Offline();
    EXPECT_EQ(Send("Started"), Lines({"failure", "any try"}));
    EXPECT_TRUE(ga->Calls().empty());
}

// Pins 3 (0,0), 5 (5,0), 7 (0,4), 9 (11,0); solution 0 is 3-5, solution 1 is 3-7, 7-5.
struct EndOfLevel : AnalyticsWorld, testing::Test {
    RopeLevel level{LevelOptions{20.0f, 7.0f, -1.0f}};
    // Members are initialised in the order they are declared, so each board has to stand above the
    // keys that are put on it.
    GlobalBoard progression{"Progression"};
    GlobalBoard gameplay{"Gameplay"};
    kestrun::intCVK* levelCount = Put<kestrun::intCVK>(progression, "CurrentLevelCount", 12);
    LevelSolutions* solutions = engine::SceneObject::Create("Solutions")->AddComponent<LevelSolutions>();
    TutorialController* tutorial = engine::SceneObject::Create("Tutorial")->AddComponent<TutorialController>();
    SetAnalyticData task;

    EndOfLevel() {
        // The index in this list is what gets reported for a match: drawing 3-5 fulfils entry 0
        // and the event ends in 0.
        solutions->Solutions.resize(2);
        solutions->Solutions[0].SolutionCouples = {{3, 5}};
        solutions->Solutions[1].SolutionCouples = {{3, 7}, {7, 5}};
        tutorial->RopeController = level.controller;
        tutorial->levelSolutions = solutions;
        task.ProgressionBBKey = progression.key;
        task.LevelCountCVK = levelCount;
        task.GameModeBlackboardKey = gameplay.key;
        // The blackboard holds scene objects rather than components, for this key and for the rope
        // controller's key below.
        task.TutorialControllerCVK =
            Put<kestrun::SceneObjectCVK>(gameplay, "TutorialController", engine::Ref<engine::SceneObject>(tutorial->sceneObject()));
        task.RopeControllerCVK = Put<kestrun::SceneObjectCVK>(
            gameplay, "RopeController", engine::Ref<engine::SceneObject>(level.controller->sceneObject()));
        // 62 seconds make 12.4 steps of five, reported as 12. The 2 seconds above the step
        // boundary keep small clock differences from changing the result. The level number is also
        // 12, but it comes from CurrentLevelCount.
        task.LevelStartTime.SetValue(engine::Time::time() - 62.0f);
    }
};

TEST_F(EndOfLevel, TheTimeInFiveSecondStepsAndTheKnownSolutionDrawnGoOutForTheLevelAsItStands) {
    level.Draw(3, 5);
    engine::LogCapture log;
    EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
    EXPECT_EQ(ga->Calls(), Lines({"NewDesignEvent(GameFinish:level_12:Parsed_Time:outcome_C_:12)",
                                  "NewDesignEvent(GameFinish:level_12:Used_Solution:outcome_C_:0)"}));
    EXPECT_EQ(LinesStarting(log, "GameAnalytics"),
              Lines({"GameAnalytics Sent special progression event, GameFinish:level_12:Parsed_Time:outcome_C_:12",
                     "GameAnalytics Sent special progression event, GameFinish:level_12:Used_Solution:outcome_C_:0"}));
}

TEST_F(EndOfLevel, RopesThatFormNoKnownSolutionAreSentAsTheirSortedPins) {
    level.Draw(7, 3);
    level.Draw(9, 5);
    // Stops the test if a rope was not accepted, since the pin text below only makes sense with
    // both ropes on the level.
    ASSERT_EQ(level.controller->Ropes().size(), 2u);
    task.EventPrefix.SetValue("X_");
    task.Execute();
    // The solution event is sent after the time event, so it is the last call. Rope 3-7 is only
    // half of solution 1, hence the pin pairs instead of an index.
    EXPECT_EQ(ga->Calls().back(), "NewDesignEvent(GameFinish:level_12:Used_Solution:outcome_X_:3.7-5.9-)");
    // Pins are sorted inside each pair first, then the pairs among themselves: 9,5 becomes 5.9 and
    // 4,1 becomes 1.4. Each pair ends with a dash, the last one too.
    EXPECT_EQ(PinPairText({{9, 5}, {4, 1}, {3, 2}, {1, 2}}), "1.2-1.4-2.3-5.9-");
    // 4.9 seconds are less than one full step, and the count is cut down, not rounded.
    EXPECT_EQ(ParsedTime(10.0f, 14.9f), "0");
}

TEST_F(EndOfLevel, WithoutTheLevelCountVariableOrReachabilityNothingIsSentAndTheTaskSucceeds) {
    level.Draw(3, 5);
    Offline();
    EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
    EXPECT_TRUE(ga->Calls().empty());

    // This task has neither controller keys nor a start time. Reachability is still off here, so
    // the empty log is the check: a missing level count is passed over without an error.
    SetAnalyticData unknown;
    unknown.ProgressionBBKey = progression.key;
    unknown.LevelCountCVK = MakeAnalyticsKey<kestrun::intCVK>("NotThere");
    engine::LogCapture log;
    EXPECT_EQ(unknown.Execute(), engine::TaskStatus::Success);
    EXPECT_TRUE(log.Texts().empty());
}

// The time event needs no controller, so it still goes out. The failed lookup costs one error and
// the solution event, and the task reports Success all the same.
TEST_F(EndOfLevel, AControllerThatCannotBeFoundIsLoggedAndOnlyTheTimeIsSent) {
    task.TutorialControllerCVK = MakeAnalyticsKey<kestrun::SceneObjectCVK>("NoTutorial");
    engine::LogCapture log;
    EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
    EXPECT_EQ(ga->Calls(), Lines({"NewDesignEvent(GameFinish:level_12:Parsed_Time:outcome_C_:12)"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

} // namespace
} // namespace game::test
