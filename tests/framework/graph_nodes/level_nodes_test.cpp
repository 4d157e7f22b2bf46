// Level, scene and wait nodes on graphs loaded from content: the level
// arithmetic table, attempts, additive loads and unloads through the
// engine's asynchronous scene loading, and waits across frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/core/weave_blackboard.h"
#include "framework/graph_nodes/levels/level_nodes.h"
#include "framework/graph_nodes/levels/scene_nodes.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "graph_nodes_test_support.h"

namespace kestrun::graph_nodes_test {
namespace {

using engine::Boxed;
using engine::Resources;

class LevelNodesTest : public GraphNodesTest {
protected:
    // The scene has to be loaded before the lookup, because the board is a component of its
    // "Graph" object. The ASSERT leaves SetUp early if loading fails.
    void SetUp() override {
        GraphNodesTest::SetUp();
        ASSERT_NE(Load("Signals"), nullptr);
        board = engine::SceneObject::Find("Graph")->GetComponent<WeaveBlackboard>();
    }
    engine::GraphOwner* Run(const std::string& graph) {
        engine::GraphOwner* owner = OwnerOf("Graph", graph);
        owner->StartGraph();
        return owner;
    }
    // Set and Get reach board variables by name and treat them as ints, so they suit only
    // variables that hold an int.
    void Set(const std::string& name, int value) { board->GetBoxed(name)->SetBoxedValue(Boxed::Of(value)); }
    int Get(const std::string& name) { return board->GetBoxed(name)->BoxedValue().Unbox<int>(); }
    WeaveBlackboard* board = nullptr;
};

// levelIndex is the value before the event, while loaded and count are expected after it. Only
// loaded wraps; the stored index keeps growing.
struct IncreaseCase {
    const char* event;
    int levelIndex;
    int loaded;
    int count;
};

class IncreaseTable : public LevelNodesTest, public testing::WithParamInterface<IncreaseCase> {};

// Traced for 25: the stored index becomes 26, the loaded one is 26 % 10 = 6, and count is one more
// than the new index, 27. From 9 the new index 10 wraps to 0.
TEST_P(IncreaseTable, IncreaseStepsTheIndexAndWrapsTheLoadedOne) {
    const IncreaseCase& c = GetParam();
    engine::GraphOwner* owner = Run("graphs/levels.graph.json");
    Set("levelIndex", c.levelIndex);
    // Starts at a nonzero value so that the copy into latestAttempts and the reset of attempts to
    // 0 can both be seen.
    Set("attempts", 3);
    owner->SendEvent(c.event);
    EXPECT_EQ(Get("levelIndex"), c.levelIndex + 1);
    EXPECT_EQ(Get("loaded"), c.loaded);
    EXPECT_EQ(Get("count"), c.levelIndex + 2);
    EXPECT_EQ(Get("latest"), c.levelIndex);
    EXPECT_EQ(Get("latestAttempts"), 3);
    EXPECT_EQ(Get("attempts"), 0);
    EXPECT_EQ(Trace(), Lines({"done"}));
}

INSTANTIATE_TEST_SUITE_P(Levels, IncreaseTable,
                         testing::Values(IncreaseCase{"Increase", 4, 5, 6}, IncreaseCase{"Increase", 9, 0, 11},
                                         IncreaseCase{"Increase", 25, 6, 27}, IncreaseCase{"IncreaseEmpty", 4, 5, 6}));

// With the delegate, the event asset is raised in place of the arithmetic: the index stays 4 and
// loaded stays 0, yet the node's output still runs and records "done".
TEST_F(LevelNodesTest, IncreaseWithTheDelegateOnlyRaisesIt) {
    int raised = 0;
    Resources::Load<EventSignalContainer<>>("events/Win.asset.json")->Register(Action<>([&raised] { ++raised; }));
    engine::GraphOwner* owner = Run("graphs/levels.graph.json");
    Set("levelIndex", 4);
    owner->SendEvent("IncreaseDelegate");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Get("levelIndex"), 4);
    EXPECT_EQ(Get("loaded"), 0);
    EXPECT_EQ(Trace(), Lines({"done"}));
}

class CountingCloser : public INativeAdCloser {
public:
    void CloseNativeAd() override { ++closed; }
    int closed = 0;
};

// Stepping down from 0 stores -1 and also loads -1, because the remainder keeps the sign of the
// dividend. Count is the new index plus one, so it is 0 there and 10 after stepping from 10 to 9.
TEST_F(LevelNodesTest, DecreaseClosesTheNativeAdAndMayGoBelowZero) {
    CountingCloser closer;
    INativeAdCloser::Install(&closer);
    engine::GraphOwner* owner = Run("graphs/levels.graph.json");
    for (auto [from, index, loaded, count] : {std::tuple{0, -1, -1, 0}, std::tuple{10, 9, 9, 10}}) {
        Set("levelIndex", from);
        owner->SendEvent("Decrease");
        EXPECT_EQ(Get("levelIndex"), index);
        EXPECT_EQ(Get("loaded"), loaded);
        EXPECT_EQ(Get("count"), count);
    }
    // One close for each of the two Decrease events.
    EXPECT_EQ(closer.closed, 2);
    // The closer is a local, so its pointer is taken out before the object goes out of scope.
    INativeAdCloser::Install(nullptr);
}

TEST_F(LevelNodesTest, GetLevelClampsTheIndexIntoTheList) {
    engine::GraphOwner* owner = Run("graphs/levels.graph.json");
    owner->SendEvent("GetLevel");
    EXPECT_EQ(Pull<std::string>(Node(owner, "low"), "Level"), "Level0");
    EXPECT_EQ(Pull<std::string>(Node(owner, "high"), "Level"), "Level4");
}

// Two Detects with prev equal to cur bring the count to 2. Once prev is 1 and cur is still 2, the
// levels differ and the count returns to 0.
TEST_F(LevelNodesTest, DetectAttemptCountsRepeatsAndResetsOnAnotherLevel) {
    engine::GraphOwner* owner = Run("graphs/levels.graph.json");
    Set("prev", 2);
    Set("cur", 2);
    owner->SendEvent("Detect");
    owner->SendEvent("Detect");
    EXPECT_EQ(Get("attemptIdx"), 2);
    Set("prev", 1);
    owner->SendEvent("Detect");
    EXPECT_EQ(Get("attemptIdx"), 0);
}

// The built-in % also gives -1 for -1 % 10, but is undefined for a zero divisor, so the last case
// pins the function's own answer, the dividend 5.
TEST(LevelRemainder, FollowsTheDividendAndADivisorOfZeroGivesTheDividend) {
    EXPECT_EQ(LevelRemainder(-1, 10), -1);
    EXPECT_EQ(LevelRemainder(26, 10), 6);
    EXPECT_EQ(LevelRemainder(5, 0), 5);
}

// --- scenes and waits

class SceneNodesTest : public LevelNodesTest {
protected:
    // Puts the scenes graph on the same "Graph" object, so the base SetUp must have loaded the
    // scene first.
    void SetUp() override {
        LevelNodesTest::SetUp();
        owner = Run("graphs/scenes.graph.json");
    }
    // Loads and waits that do not finish within SendEvent move on only when a test steps frames
    // here.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Application::Step(0.02f);
    }
    static int Loading() {
        int lines = 0;
        for (const std::string& line : Trace()) lines += line.rfind("loading", 0) == 0 ? 1 : 0;
        return lines;
    }
    engine::GraphOwner* owner = nullptr;
};

TEST_F(SceneNodesTest, ALoadReportsWhileLoadingBeforeStartedAndFinishesWithProgressOne) {
    engine::LogCapture log;
    owner->SendEvent("Load");
    ASSERT_EQ(Trace().size(), 2u);
    // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
    // progress value open.
    EXPECT_EQ(Trace().at(0).rfind("loading=", 0), 0u);
    EXPECT_EQ(Trace().at(1), "started");
    // A second request during the load is only logged: the trace keeps its two lines and the first
    // load carries on.
    owner->SendEvent("Load");
    EXPECT_EQ(log.Texts(), Lines({"Already loading"}));
    EXPECT_EQ(Trace().size(), 2u);
    // The frame limit makes a load that never finishes fail the checks below instead of hanging
    // the run.
    for (int i = 0; i < 20 && Trace().back().rfind("finished", 0) != 0; ++i) Frames(1);
    EXPECT_EQ(Trace().back(), "finished=1");
    EXPECT_NE(engine::SceneObject::Find("Extra Thing"), nullptr);
    EXPECT_FLOAT_EQ(Pull<float>(Node(owner, "load"), "Load Progress"), 1.0f);
}

TEST_F(SceneNodesTest, ANewTryIsTakenFromInsideFinished) {
    int finished = 0;
    OnRecord() = [this, &finished](const std::string& line) {
        // The && order counts only "finished" lines, and only the first one sends Load again;
        // without the == 1 each finish would start another load. The node must already be free at
        // this point, or the second load would be refused and finished would stay at 1.
        if (line.rfind("finished", 0) == 0 && ++finished == 1) owner->SendEvent("Load");
    };
    engine::LogCapture log;
    owner->SendEvent("Load");
    for (int i = 0; i < 40 && finished < 2; ++i) Frames(1);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SceneNodesTest, AnUnloadFollowsTheSameRoad) {
    owner->SendEvent("Load");
    Frames(20);
    owner->SendEvent("Unload");
    Frames(20);
    EXPECT_EQ(Trace().back(), "unloaded");
    EXPECT_EQ(engine::SceneObject::Find("Extra Thing"), nullptr);
}

// An unknown name is refused before anything starts: one error naming it
// and the listed scenes near it, no output, and the node stays free.
TEST_F(SceneNodesTest, AnUnknownSceneIsRefusedBeforeItStartsAndRunsNoOutput) {
    // "Nowhen" is the one listed name close to the requested "Nowhere", so the error should
    // suggest it and neither of the others.
    engine::SceneManager::SetBuildScenes({"Level", "Nowhen", "Extra"});
    engine::LogCapture log;
    owner->SendEvent("LoadNowhere");
    Frames(3);
    EXPECT_TRUE(Trace().empty()) << "neither Started nor Finished";
    EXPECT_FALSE(static_cast<LoadSceneAdditiveNode&>(Node(owner, "nowhere")).IsBusy());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              Lines({"Scene 'Nowhere' couldn't be loaded: no scene of that name (nearest: 'Nowhen')"}));
    owner->SendEvent("Load"); // free for a real load
    // Nothing has been recorded before this load, so the empty check must come before back(),
    // which is undefined on an empty vector.
    for (int i = 0; i < 20 && (Trace().empty() || Trace().back().rfind("finished", 0) != 0); ++i) Frames(1);
    EXPECT_EQ(Trace().back(), "finished=1");
}

class WaitTest : public SceneNodesTest {
protected:
    void SetUp() override {
        SceneNodesTest::SetUp();
        // Registers the board under its key asset, which needs the board found by the base SetUp.
        GlobalBlackboardKeeper::Add(Resources::Load<BlackboardKey>("boards/B.asset.json"), board);
        enabled = Resources::Load<boolCVK>("keys/enabled.asset.json");
        // Creates the variable as false, so that the condition starts out unmet and the tests can
        // fetch it and set it later.
        board->SetValueOrCreateNewAndSet(*enabled, Boxed::Of(false));
    }
    boolCVK* enabled = nullptr;
};

// No frame is stepped here, so both lines must come from within SendEvent.
TEST_F(WaitTest, AConditionAlreadyMetFinishesInTheSameCall) {
    enabled->Get(board)->SetValue(true);
    owner->SendEvent("Wait");
    EXPECT_EQ(Trace(), Lines({"wait start", "wait finished"}));
}

// Two frames pass with the condition unmet, and the third, after the value is set, finishes the
// wait. Three more frames show that it does not finish again.
TEST_F(WaitTest, AConditionMetThreeFramesLaterFinishesThenOnce) {
    owner->SendEvent("Wait");
    Frames(2);
    EXPECT_EQ(Trace(), Lines({"wait start"}));
    enabled->Get(board)->SetValue(true);
    Frames(1);
    EXPECT_EQ(Trace(), Lines({"wait start", "wait finished"}));
    Frames(3);
    EXPECT_EQ(Trace().size(), 2u);
    EXPECT_FALSE(static_cast<WaitForCondition&>(Node(owner, "wait")).IsWaiting());
}

TEST_F(SceneNodesTest, TheWriteNodeWritesEveryKeyThenLogsOnce) {
    engine::LogCapture log;
    owner->SendEvent("Write");
    EXPECT_EQ(Trace(), Lines({"written"}));
    // The save files' notices for the two unregistered boards, in list order, then one line of the node.
    const Lines texts = log.Texts();
    // Stops the test here if nothing was logged, since back() needs at least one element.
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Written game data");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Written game data"), 1);
}

} // namespace
} // namespace kestrun::graph_nodes_test
