// Behaviour trees and state machines authored as graph files, and the
// named-event task.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "engine/graph/builtin_nodes.h"
#include "engine/graph/send_graph_event_task.h"
#include "engine/graph/state_machine.h"
#include "graph_fixture.h"

namespace graph_test {
namespace {

// Builds graph owners from JSON text, starts them, steps them with Frame and compares the lines
// that the test tasks leave in Trace() with an exact expected list. Order is therefore part of
// what is tested, not just the outcome. Tree wraps a root node in the object that makes a graph a
// behaviour tree, while the state machine texts are passed to MakeOwner whole. Owners made in one
// test write to the same trace, so a test clears it when only later lines matter.
std::string Tree(const std::string& root) { return R"({"tree": )" + root + "}"; }

TEST_F(GraphFixture, ABehaviourTreeTicksToSuccess) {
    // The condition passes, the first action ends inside execute, the second after two frames.
    engine::GraphOwner* owner = MakeOwner(Tree(R"({"type": "Sequence", "children": [
        {"type": "Condition", "task": {"class": "TraceCondition", "fields": {"label": "ready"}}},
        {"type": "Action", "task": {"class": "TraceAction", "fields": {"label": "a"}}},
        {"type": "Action", "task": {"class": "TraceAction", "fields": {"label": "b", "frames": 2}}}]})"));
    owner->StartGraph();
    Frame();
    EXPECT_EQ(Trace(), (Lines{"ready enable", "ready check", "ready disable", "a execute", "b execute"}));
    // The first frame only executed b, so its two frames are this one and the next: the graph
    // still runs after the second frame and ends in the third.
    Frame();
    EXPECT_TRUE(owner->IsRunning());
    Frame();
    EXPECT_EQ(Trace().back(), "b update");
    EXPECT_FALSE(owner->IsRunning());
    EXPECT_TRUE(owner->lastSuccess());
}

TEST_F(GraphFixture, ABehaviourTreeTicksToFailure) {
    // A selector whose children all fail; the second child's sequence stops at its condition.
    engine::GraphOwner* owner = MakeOwner(Tree(R"({"type": "Selector", "children": [
        {"type": "Action", "task": {"class": "TraceAction", "fields": {"label": "a", "success": false}}},
        {"type": "Sequence", "children": [
            {"type": "Condition", "task": {"class": "TraceCondition", "fields": {"label": "c", "passOn": 2}}},
            {"type": "Action", "task": {"class": "TraceAction", "fields": {"label": "never"}}}]}]})"));
    owner->StartGraph();
    Frame();
    // The condition would pass on its second check, but one tick checks it once, so it fails. The
    // sequence then skips "never", the selector has no child left, and the graph ends within this
    // first frame.
    EXPECT_EQ(Trace(), (Lines{"a execute", "c enable", "c check", "c disable"}));
    EXPECT_FALSE(owner->IsRunning());
    EXPECT_FALSE(owner->lastSuccess());
}

TEST_F(GraphFixture, StoppingATreeStopsItsRunningAction) {
    // Five frames keep the action unfinished after the single Frame below, so StopGraph has a
    // running task to stop.
    engine::GraphOwner* owner = MakeOwner(Tree(R"({"type": "Action", "task": {"class": "TraceAction",
        "fields": {"label": "a", "frames": 5}}})"));
    owner->StartGraph();
    Frame();
    owner->StopGraph(false);
    EXPECT_EQ(Trace(), (Lines{"a execute", "a stop"}));
}

// Nine frames keep "wave" busy for longer than the test runs, so leaving Idle has to stop it.
// "passOn" 2 gives one failed check before the passing one. The empty "to" of the last transition
// names no state: taking it ends the graph.
constexpr const char* kMachine = R"({"stateMachine": {"start": "Idle",
    "states": [{"name": "Idle", "actions": [{"class": "TraceAction", "fields": {"label": "wave", "frames": 9}}]},
               {"name": "Run", "actions": [{"class": "TraceAction", "fields": {"label": "run"}}]}],
    "transitions": [
        {"from": "Idle", "to": "Run", "condition": {"class": "TraceCondition", "fields": {"label": "go", "passOn": 2}}},
        {"from": "Run", "to": ""}]}})";

TEST_F(GraphFixture, AStateMachineEnablesAndChecksItsConditionsEachFrameAndLeaves) {
    engine::GraphOwner* owner = MakeOwner(kMachine);
    owner->StartGraph();
    auto* machine = dynamic_cast<engine::StateMachine*>(owner->graph()->host());
    // The cast gives null if the graph is hosted by anything but a state machine; the assertion
    // ends the test before the pointer is used.
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->CurrentState(), "Idle");
    // StartGraph alone enters the start state, without a Frame. The condition of the outgoing
    // transition is enabled before the state's action executes.
    EXPECT_EQ(Trace(), (Lines{"go enable", "wave execute"}));
    Frame();
    // Within a frame the running actions are updated first and the conditions are checked after
    // them.
    EXPECT_EQ(Trace(), (Lines{"go enable", "wave execute", "wave update", "go check"}));
    Trace().clear();
    Frame(); // the second check passes: leave Idle (stop its action, disable its condition), enter Run
    EXPECT_EQ(Trace(), (Lines{"wave update", "go check", "wave stop", "go disable", "run execute"}));
    EXPECT_EQ(machine->CurrentState(), "Run");
    Frame(); // Run's actions ended: its transition without a condition finishes the graph
    EXPECT_FALSE(owner->IsRunning());
    EXPECT_TRUE(owner->lastSuccess());
    EXPECT_EQ(machine->CurrentState(), "");
}

// One text serves both owners. Node "e" passes a "Hit" event on to "r", which leaves the line
// "hit". The only state sends "Hit" twice on entry, first with the value of "damage" (12) and then
// without a payload.
constexpr const char* kHitListener = R"({"variables": [{"name": "damage", "type": "Int32", "value": 12}],
  "nodes": [{"id": "e", "class": "OnEvent", "fields": {"eventName": "Hit"}},
            {"id": "r", "class": "Record", "fields": {"label": "hit"}}],
  "connections": [{"from": "e", "output": "Out", "to": "r", "input": "In"}],
  "stateMachine": {"states": [{"name": "Send", "actions": [
      {"class": "SendGraphEvent", "fields": {"eventName": "Hit", "payloadVariable": "damage"}},
      {"class": "SendGraphEvent", "fields": {"eventName": "Hit"}}]}]}})";

TEST_F(GraphFixture, TheSendEventTaskDeliversANamedEventWithItsPayload) {
    engine::GraphOwner* receiver = MakeOwner(kHitListener, "receiver");
    engine::GraphOwner* sender = MakeOwner(kHitListener, "sender");
    // The tasks run inside StartGraph, so the target must be set before it. Initialize makes the
    // graph and its task list available without running them.
    sender->Initialize();
    auto* toReceiver = dynamic_cast<engine::SendGraphEventTask*>(sender->graph()->host()->tasks()[0].task);
    ASSERT_NE(toReceiver, nullptr);
    toReceiver->target = engine::Ref<engine::GraphOwner>(receiver);
    EXPECT_EQ(toReceiver->InfoText(), "Send Event [Hit] ($damage)");
    receiver->StartGraph(); // its own first task sends to the sender, not yet running
    // Starting the receiver runs its own send tasks too; clearing here leaves just the lines that
    // the sender's start causes.
    Trace().clear();

    sender->StartGraph(); // to the receiver with 12, then to itself without a payload
    // One line comes from each owner's "r" node. No Frame is called, so both events are delivered
    // inside StartGraph.
    EXPECT_EQ(Trace(), (Lines{"hit", "hit"}));
    // Both graphs have a node "e", but each keeps the payload of its own last event: 12 for the
    // receiver, none for the sender.
    const auto& got = static_cast<const engine::OnNamedEvent&>(*receiver->graph()->FindNode("e"));
    EXPECT_EQ(got.payload().As<int>(), 12);
    const auto& own = static_cast<const engine::OnNamedEvent&>(*sender->graph()->FindNode("e"));
    EXPECT_TRUE(own.payload().IsNone());
}

TEST_F(GraphFixture, AFaultInATaskEndsItWithFailureAndOneErrorLine) {
    // The graph declares no variable "gone", so the first task faults in its execute. That counts
    // as a failed child: the sequence stops, and the empty trace shows that "never" did not run.
    engine::GraphOwner* owner = MakeOwner(Tree(R"({"type": "Sequence", "children": [
        {"type": "Action", "task": {"class": "SendGraphEvent", "fields": {"eventName": "Hit", "payloadVariable": "gone"}}},
        {"type": "Action", "task": {"class": "TraceAction", "fields": {"label": "never"}}}]})"));
    engine::LogCapture log;
    owner->StartGraph();
    Frame();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Task aborted in the execute of Send Event [Hit] ($gone): no graph variable \"gone\" to send"));
    EXPECT_TRUE(Trace().empty());
    EXPECT_FALSE(owner->IsRunning());
    EXPECT_FALSE(owner->lastSuccess());
}

TEST_F(GraphFixture, AFailedInitialisationFailsTheTaskAndARoutineMayEndIt) {
    // A selector is used because it goes on to the second child when the first fails, so one graph
    // shows both the failed initialisation and the routine.
    engine::GraphOwner* owner = MakeOwner(Tree(R"({"type": "Selector", "children": [
        {"type": "Action", "task": {"class": "TraceAction", "fields": {"label": "broken", "initError": "no target"}}},
        {"type": "Action", "task": {"class": "TraceAction", "fields": {"label": "r", "steps": 2}}}]})"));
    engine::LogCapture log;
    owner->StartGraph();
    Frame(); // the broken task fails unexecuted; r executes, its routine's first step runs at once
    EXPECT_TRUE(log.Contains("Task aborted in the execute of TraceAction: no target"));
    EXPECT_EQ(Trace(), (Lines{"r execute", "r step"}));
    Frame(); // the routine's second step ends the task; the tree sees it next frame
    Frame();
    // The third frame adds no line; it only lets the tree notice that the task has ended.
    EXPECT_EQ(Trace(), (Lines{"r execute", "r step", "r update", "r step"}));
    EXPECT_FALSE(owner->IsRunning());
    EXPECT_TRUE(owner->lastSuccess());
    // Tasks are listed in the order they are authored, so index 1 is "r". A task's transform is
    // that of the scene object its owner sits on.
    auto* task = owner->graph()->host()->tasks()[1].task;
    EXPECT_EQ(task->transform(), owner->sceneObject()->transform());
}

TEST_F(GraphFixture, UnknownTasksAndStatesAreLogged) {
    // The capture opens before MakeOwner, so messages logged while the graph is built are caught
    // as well as those from the start.
    engine::LogCapture log;
    engine::GraphOwner* owner = MakeOwner(R"({"stateMachine": {"start": "Nowhere",
        "states": [{"name": "A", "actions": [{"class": "Nope"}, {"class": "TraceCondition"}]}],
        "transitions": [{"from": "A", "to": "B"}]}})");
    owner->StartGraph();
    EXPECT_TRUE(log.ContainsSubstring("unknown task class 'Nope'"));
    EXPECT_TRUE(log.ContainsSubstring("not an action task"));
    EXPECT_TRUE(log.ContainsSubstring("names a state the machine does not have"));
    EXPECT_TRUE(log.ContainsSubstring("no state named 'Nowhere'"));
    Frame();
    // These mistakes in the content are logged without stopping the graph, which still runs after
    // a frame.
    EXPECT_TRUE(owner->IsRunning());
}

} // namespace
} // namespace graph_test
