// Event-signal nodes and tasks, and the graph owners, on graphs and scenes
// loaded from content: the level graph passing the level's complete event
// to the game mode's win signal, the greet import table, the typed
// listener's payload, the clear node, the latching condition, and the
// start and stop table of the state owners.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/blackboards/core/weave_blackboard.h"
#include "framework/graph_nodes/owners/flow_controller_states.h"
#include "framework/graph_nodes/owners/game_mode_graph_owner.h"
#include "framework/graph_nodes/signals/event_signal_nodes.h"
#include "framework/graph_nodes/signals/event_signal_tasks.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "graph_nodes_test_support.h"

namespace kestrun::graph_nodes_test {
namespace {

using engine::Resources;

// Follows event signals from where they are raised to graph flows, conditions and actions, and
// checks when graph owners start and stop their graphs. This helper loads signals by name, so a
// test and the graph content meet on the same asset. The level tests call the game mode callbacks
// in the order greet, start, finalize and count wins; the signal tests raise events at a running
// graph; the state tests enter and exit states with or without an actor. Outcomes are read from
// counters, Trace() and the owners' running flags.
EventSignalContainer<>* Event(const std::string& name) {
    return Resources::Load<EventSignalContainer<>>("events/" + name + ".asset.json");
}

// --- the level graph with the game mode

class LevelGraphTest : public GraphNodesTest {
protected:
    // The win counter listens to the signal directly and not through the graph, so it counts what
    // the graph really raises. It is registered once per test and captures the fixture.
    void SetUp() override {
        GraphNodesTest::SetUp();
        ASSERT_NE(Load("Level"), nullptr);
        level = engine::SceneObject::Find("Level Graph")->GetComponent<GameModeGraphOwner>();
        ASSERT_NE(level, nullptr);
        Event("Win")->Register(Action<>([this] { ++wins; }));
    }
    // Reads the graph's copy of the value and not the global one. The key must already be on the
    // graph's blackboard and hold an int, as the result is used without a null check.
    int GraphValue(const std::string& key) {
        auto* graphBoard = engine::SceneObject::Find("Level Graph")->GetComponent<WeaveBlackboard>();
        return graphBoard->GetBoxed(*Resources::Load<intCVK>("keys/" + key + ".asset.json"))->BoxedValue().Unbox<int>();
    }
    // The blackboard is filled before it is registered, so an import that finds it by id can read
    // its values straight away.
    void Register(const std::string& board, const std::string& object) {
        auto* blackboard = engine::SceneObject::Find(object)->GetComponent<VariableBlackboard>();
        blackboard->InitializeStandard();
        GlobalBlackboardKeeper::Add(Resources::Load<BlackboardKey>("boards/" + board + ".asset.json"), blackboard);
    }
    GameModeGraphOwner* level = nullptr;
    int wins = 0;
};

TEST_F(LevelGraphTest, CompleteRaisesWinOncePerRaiseOnlyWhileTheGameModeRuns) {
    Event("LevelComplete")->Raise();
    // Greeting initializes the graph without running it, so neither the raise before it nor the
    // one after it counts as a win.
    level->OnGameModeGreet(false);
    Event("LevelComplete")->Raise();
    EXPECT_EQ(wins, 0);
    EXPECT_TRUE(level->graphOwner()->IsInitialized());
    EXPECT_FALSE(level->graphOwner()->IsRunning());

    level->OnGameModeStart(false);
    level->OnGameModeStart(true); // a second start while running changes nothing
    Event("LevelComplete")->Raise();
    Event("LevelComplete")->Raise();
    // Two raises give two wins. Had the second start subscribed again, the count would be four.
    EXPECT_EQ(wins, 2);

    // After the finalize a raise leaves the count at 2, and the restart below adds exactly one for
    // its raise.
    level->OnGameModeFinalize(false);
    Event("LevelComplete")->Raise();
    EXPECT_EQ(wins, 2);

    // A restart subscribes once again, never twice.
    level->OnGameModeStart(false);
    Event("LevelComplete")->Raise();
    EXPECT_EQ(wins, 3);
}

TEST_F(LevelGraphTest, FinalizeLeavesAGraphStoppedElsewhereAlone) {
    level->OnGameModeGreet(false);
    level->OnGameModeStart(false);
    // Stopping with false records a failure. The finalize that follows must not stop the graph a
    // second time, as that could overwrite the recorded result.
    level->graphOwner()->StopGraph(false);
    level->OnGameModeFinalize(false);
    EXPECT_FALSE(level->graphOwner()->lastSuccess());
}

// One row of the import table: which boards are registered before the greet, and the numbers the
// graph must hold afterwards.
struct ImportCase {
    const char* name;
    bool registerA;
    bool registerB;
    int level;    // importable ids A, B
    int attempts; // importable ids B
};

class ImportTable : public LevelGraphTest, public testing::WithParamInterface<ImportCase> {};

// Level tries A and falls back to B, while attempts knows only B. With only B registered, level
// becomes 2 and attempts 20, and orphan is the one error. With only A, level is 1, attempts stays
// 0, and both attempts and orphan are reported.
TEST_P(ImportTable, GreetImportsFromTheFirstRegisteredId) {
    const ImportCase& c = GetParam();
    if (c.registerA) Register("A", "Board A");
    if (c.registerB) Register("B", "Board B");
    engine::LogCapture log;
    level->OnGameModeGreet(true); // a catch-up call does what a live one does
    EXPECT_EQ(GraphValue("level"), c.level);
    EXPECT_EQ(GraphValue("attempts"), c.attempts);
    // The expected errors are built in the order the messages appear: level, attempts, orphan.
    // Level fails only when both boards are absent, attempts whenever B is, and orphan in every
    // row.
    Lines errors = {};
    if (!c.registerA && !c.registerB)
        errors.push_back("Couldn't find blackboards for level (intCVK) with any importable blackboard ids");
    if (!c.registerB) errors.push_back("Couldn't find blackboards for attempts (intCVK) with any importable blackboard ids");
    errors.push_back("Couldn't find blackboards for orphan (intCVK) with any importable blackboard ids");
    EXPECT_EQ(log.Texts(), errors);
    // A failed import leaves the graph's own value alone, so orphan keeps its 7 and is not reset
    // to zero.
    EXPECT_EQ(GraphValue("orphan"), 7);
    EXPECT_TRUE(level->graphOwner()->IsInitialized());
    EXPECT_FALSE(level->graphOwner()->IsRunning());
}

// Board A and Board B supply different levels, 1 and 2, so the result shows which one was used.
// With both registered, level is 1, because A comes first. The row's name becomes part of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Registrations, ImportTable,
                         testing::Values(ImportCase{"Both", true, true, 1, 20}, ImportCase{"OnlyB", false, true, 2, 20},
                                         ImportCase{"OnlyA", true, false, 1, 0}, ImportCase{"Neither", false, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelGraphTest, TheImportIsACopy) {
    Register("A", "Board A");
    level->OnGameModeGreet(false);
    auto global = Resources::Load<intCVK>("keys/level.asset.json")->Get(GlobalBlackboardKeeper::Get(std::string("A")));
    // Changing the global variable to 5 after the greet leaves the graph at 1: the value was
    // copied, and the two variables are not linked.
    global->SetValue(5);
    EXPECT_EQ(GraphValue("level"), 1);
}

// --- listeners, raise and clear

class SignalNodesTest : public GraphNodesTest {
protected:
    // The graph is already running when a test begins, so its listeners are subscribed before the
    // first raise.
    void SetUp() override {
        GraphNodesTest::SetUp();
        ASSERT_NE(Load("Signals"), nullptr);
        owner = OwnerOf("Graph", "graphs/signals.graph.json");
        owner->StartGraph();
        picked = Resources::Load<SceneObjectEventSignalContainer>("events/Picked.asset.json");
    }
    engine::GraphOwner* owner = nullptr;
    SceneObjectEventSignalContainer* picked = nullptr;
};

TEST_F(SignalNodesTest, TheTypedListenerHoldsEachRaisesPayload) {
    // Null before the first raise. Afterwards the port keeps the payload of the latest one, so the
    // pull at the end gives Pear, although Apple was delivered too.
    EXPECT_EQ(Pull<engine::Ref<engine::SceneObject>>(Node(owner, "onPicked"), "Arg1").get(), nullptr);
    picked->Raise(engine::SceneObject::Find("Apple"));
    picked->Raise(engine::SceneObject::Find("Pear"));
    EXPECT_EQ(Trace(), Lines({"picked=Apple", "picked=Pear"}));
    EXPECT_EQ(Pull<engine::Ref<engine::SceneObject>>(Node(owner, "onPicked"), "Arg1")->name(), "Pear");
}

TEST_F(SignalNodesTest, ClearingKeepsUntypedListenersAndDropsTypedOnes) {
    owner->SendEvent("ClearUntyped");
    Event("LevelComplete")->Raise();
    owner->SendEvent("ClearTyped");
    picked->Raise(engine::SceneObject::Find("Apple"));
    // The first clear does not silence LevelComplete, hence "completed" between the two "cleared"
    // lines. Picked, raised after its own clear, adds nothing.
    EXPECT_EQ(Trace(), Lines({"cleared", "completed", "cleared"}));
    // A restart subscribes the typed listener again.
    owner->StopGraph(true);
    owner->StartGraph();
    picked->Raise(engine::SceneObject::Find("Apple"));
    // Looks at the last line alone, because the trace still contains the three entries from before
    // the restart.
    EXPECT_EQ(Trace().back(), "picked=Apple");
}

TEST_F(SignalNodesTest, RaiseContinuesWithOutAndAStoppedGraphHearsNothing) {
    int wins = 0;
    Event("Win")->Register(Action<>([&wins] { ++wins; }));
    owner->SendEvent("Raise");
    // Counted by a listener outside the graph, so the raise is confirmed independently of the
    // "raised" line, which only shows that the flow continued.
    EXPECT_EQ(wins, 1);
    owner->StopGraph(true);
    Event("LevelComplete")->Raise();
    picked->Raise(engine::SceneObject::Find("Apple"));
    EXPECT_EQ(Trace(), Lines({"raised"}));
}

TEST_F(SignalNodesTest, TitlesNameTheAssetOrNull) {
    // A node without an asset shows a placeholder in its title, so it can be asked for one before
    // it is configured.
    EXPECT_EQ(Node(owner, "unassigned").Title(), "Raise [NULL]");
    EXPECT_EQ(Node(owner, "raiseWin").Title(), "Raise Win");
    EXPECT_EQ(Node(owner, "onComplete").Title(), "On LevelComplete Raised");
    EXPECT_EQ(Node(owner, "clearTyped").Title(), "Clear Picked");
}

TEST(EventSignalCondition, LatchesFromTheFirstRaiseUntilDisabled) {
    // Runs without the graph fixture, so the content folder is set before Event loads anything.
    engine::Resources::Initialize("tests/framework/graph_nodes/data");
    EventSignalCondition condition;
    condition.eventSignal_.SetValue(engine::Ref<EventSignalContainer<>>(Event("Win")));
    EXPECT_EQ(condition.InfoText(), "Raise Win");
    Event("Win")->Raise(); // before the enable: not seen
    condition.Enable();
    EXPECT_FALSE(condition.Check());
    Event("Win")->Raise();
    EXPECT_TRUE(condition.Check());
    // Checked twice on purpose: reading the condition does not consume the latch, and it stays
    // true until Disable and Enable clear it.
    EXPECT_TRUE(condition.Check());
    condition.Disable();
    condition.Enable();
    EXPECT_FALSE(condition.Check());
}

TEST(RaiseEventSignalAction, RaisesAndEndsWithSuccessAtOnce) {
    engine::Resources::Initialize("tests/framework/graph_nodes/data");
    int wins = 0;
    Event("Win")->Register(Action<>([&wins] { ++wins; }));
    RaiseEventSignalAction action;
    // Read before a signal is assigned, which gives the general text instead of an asset's name.
    EXPECT_EQ(action.InfoText(), "Raise Event Signal");
    action.eventSignal_.SetValue(engine::Ref<EventSignalContainer<>>(Event("Win")));
    // The action finishes within the one Execute call, so no further update is needed before the
    // win is counted.
    EXPECT_EQ(action.Execute(), engine::TaskStatus::Success);
    EXPECT_EQ(wins, 1);
}

// --- the state owners

class FlowStatesTest : public GraphNodesTest {
protected:
    // The three owners are kept apart so that a test can tell which graph a state chose. The
    // runner is initialized before a state is entered with it.
    void SetUp() override {
        GraphNodesTest::SetUp();
        ASSERT_NE(Load("States"), nullptr);
        runner = engine::SceneObject::Find("Runner")->GetComponent<StrippedActor>();
        runner->InitializeIfNot();
        first = OwnerOf("First", "");
        second = OwnerOf("Second", "");
        third = OwnerOf("Third", "");
    }
    // Returns the component as found, which is null if the object does not carry this type of
    // state; a missing object is not handled.
    template <class State>
    State* StateOn(const std::string& object) {
        return engine::SceneObject::Find(object)->GetComponent<State>();
    }
    StrippedActor* runner = nullptr;
    engine::GraphOwner *first = nullptr, *second = nullptr, *third = nullptr;
};

TEST_F(FlowStatesTest, FlowControllerStateStartsOnActorEnterOnlyAndAlwaysStopsOnExit) {
    auto* state = StateOn<FlowControllerState>("Flow State");
    state->CheckoutEnter(nullptr);
    state->CheckoutExit();
    // An enter without an actor does not even initialize the graph, and the exit that follows
    // copes with a graph that never started.
    EXPECT_FALSE(first->IsInitialized());

    state->CheckoutEnter(runner);
    EXPECT_TRUE(first->IsRunning());
    state->CheckoutExit();
    EXPECT_FALSE(first->IsRunning());
    // Leaving the state stops the graph with success, unlike the StopGraph(false) case in the
    // level tests.
    EXPECT_TRUE(first->lastSuccess());

    // Started by hand this time, which writes the second "first started" line. The enter after it
    // would add a third if it restarted a running graph.
    first->StartGraph();
    state->CheckoutEnter(runner); // running already: not started again
    EXPECT_EQ(Trace(), Lines({"first started", "first started"}));
}

TEST_F(FlowStatesTest, ExactModeStartsForEveryEntrant) {
    auto* state = StateOn<ActivationFlowScriptControllerState>("Exact State");
    // The same null entrant that FlowControllerState ignores does start the graph in this mode,
    // since no actor is needed to find the owner.
    state->CheckoutEnter(nullptr);
    EXPECT_TRUE(first->IsRunning());
    state->CheckoutExit();
    EXPECT_FALSE(first->IsRunning());
    state->CheckoutEnter(runner);
    EXPECT_TRUE(first->IsRunning());
}

TEST_F(FlowStatesTest, VariableModeStartsTheOwnerResolvedAtEachActorEnter) {
    auto* state = StateOn<ActivationFlowScriptControllerState>("Variable State");
    // Without an actor there is no blackboard to look the owner up on, so neither the enter nor
    // the exit starts anything.
    state->CheckoutEnter(nullptr);
    state->CheckoutExit();
    EXPECT_TRUE(Trace().empty());

    // Of the overrider's two entries for the key, the second stays.
    state->CheckoutEnter(runner);
    EXPECT_TRUE(second->IsRunning());
    // The exit stops the owner picked at the enter, before the variable is pointed at another one.
    state->CheckoutExit();
    EXPECT_FALSE(second->IsRunning());
    auto* key = Resources::Load<FlowScriptControllerCVK>("keys/controller.asset.json");
    // Swaps the owner on the runner's blackboard between two visits. The next enter starts the
    // third graph and not the second, so the choice is made anew and not kept from the first
    // visit.
    key->Get(runner->VariableBlackboard())->SetValue(engine::Ref<engine::GraphOwner>(third));
    state->CheckoutEnter(runner);
    EXPECT_TRUE(third->IsRunning());
    state->CheckoutExit();
    EXPECT_FALSE(third->IsRunning());
    EXPECT_EQ(Trace(), Lines({"second started", "third started"}));
}

} // namespace
} // namespace kestrun::graph_nodes_test
