// Graph owners: start and stop, destruction while running, node routines,
// named events, blackboard parameters and global blackboards.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"
#include "engine/graph/builtin_nodes.h"
#include "graph_fixture.h"

namespace graph_test {
namespace {

// The two hook nodes have no connections: they trace through the graph's start and stop alone,
// while the Record node is reached by the On Start flow. The trace therefore shows hook order and
// flow order separately.
constexpr const char* kTwoHooks = R"({"nodes": [
    {"id": "a", "class": "Hooks", "fields": {"label": "a"}},
    {"id": "b", "class": "Hooks", "fields": {"label": "b"}},
    {"id": "start", "class": "OnStart"}, {"id": "r", "class": "Record", "fields": {"label": "start event"}}],
  "connections": [{"from": "start", "output": "Out", "to": "r", "input": "In"}]})";

TEST_F(GraphFixture, OwnersStartOnceAndIgnoreAStopWhileNotRunning) {
    engine::GraphOwner* owner = MakeOwner(kTwoHooks);
    owner->StopGraph(true); // not running: nothing
    EXPECT_FALSE(owner->IsInitialized());
    owner->Initialize();
    engine::Graph* graph = owner->graph();
    // The pointer comparison shows that a second call keeps the graph already built, so node
    // references taken after the first call stay usable.
    owner->Initialize(); // once
    EXPECT_EQ(owner->graph(), graph);
    // Building the graph runs no start hook and no flow.
    EXPECT_TRUE(Trace().empty());

    owner->StartGraph();
    owner->StartGraph(); // already running
    // Each line appears once despite two starts, and both hooks come before the On Start flow.
    EXPECT_EQ(Trace(), (Lines{"a started", "b started", "start event"}));
    // Pausing and resuming must leave no lines in the trace: they do not run the stop and start
    // hooks again.
    owner->PauseGraph();
    EXPECT_TRUE(owner->IsPaused());
    owner->ResumeGraph();
    owner->StopGraph(true);
    // The graph has already stopped, so this call changes nothing: the hooks are not traced twice
    // and lastSuccess keeps the true of the first stop.
    owner->StopGraph(false);
    EXPECT_EQ(Trace(), (Lines{"a started", "b started", "start event", "a stopped", "b stopped"}));
    EXPECT_TRUE(owner->lastSuccess());
    EXPECT_FALSE(owner->IsRunning());
}

TEST_F(GraphFixture, AnOwnerWithoutAGraphLogsAndStaysUninitialised) {
    engine::LogCapture log;
    auto* owner = engine::SceneObject::Create("empty")->AddComponent<engine::GraphOwner>();
    // No asset was set, so starting has nothing to build from; the failure is a log message and
    // the owner's state stays as it was.
    owner->StartGraph();
    EXPECT_TRUE(log.Contains("The graph owner has no graph to run"));
    EXPECT_FALSE(owner->IsInitialized());
    EXPECT_FALSE(owner->IsRunning());
}

// Three independent parts: an update flow, a flow for the event "Opened", and a ticking hook node
// that no flow reaches. Each leaves its own label, so a test can tell which of them still runs.
constexpr const char* kUpdateAndEvent = R"({"nodes": [
    {"id": "u", "class": "OnUpdate"}, {"id": "tick", "class": "Record", "fields": {"label": "update"}},
    {"id": "e", "class": "OnEvent", "fields": {"eventName": "Opened"}},
    {"id": "got", "class": "Record", "fields": {"label": "opened"}},
    {"id": "h", "class": "Hooks", "fields": {"label": "h", "ticking": true}}],
  "connections": [{"from": "u", "output": "Out", "to": "tick", "input": "In"},
                  {"from": "e", "output": "Out", "to": "got", "input": "In"}]})";

TEST_F(GraphFixture, ADestroyedRunningOwnerStopsItsGraphAndLeavesNoCallback) {
    engine::GraphOwner* owner = MakeOwner(kUpdateAndEvent);
    owner->StartGraph();
    EXPECT_EQ(Trace(), (Lines{"h started", "h tick"})); // the routine's first step runs inside the start
    Frame();
    // One frame adds one line from each: the update flow first, then the routine's step.
    EXPECT_EQ(Trace(), (Lines{"h started", "h tick", "update", "h tick"}));

    // The stop hook runs inside this call, so its line is already last in the trace before another
    // frame passes.
    engine::Object::DestroyImmediate(owner->sceneObject());
    EXPECT_EQ(Trace().back(), "h stopped");
    // Comparing sizes catches a late line of whatever kind over the next three frames.
    const size_t before = Trace().size();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(Trace().size(), before); // no update, no routine step
}

TEST_F(GraphFixture, AFlowThatDestroysItsOwnOwnerFinishesBeforeTheGraphGoes) {
    engine::GraphOwner* owner = MakeOwner(R"({"nodes": [
        {"id": "e", "class": "OnEvent", "fields": {"eventName": "Quit"}}, {"id": "d", "class": "DestroyOwner"},
        {"id": "r", "class": "Record", "fields": {"label": "after"}}, {"id": "h", "class": "Hooks", "fields": {"label": "h"}},
        {"id": "e2", "class": "OnEvent", "fields": {"eventName": "Quit"}}, {"id": "r2", "class": "Record", "fields": {"label": "later receiver"}}],
      "connections": [{"from": "e", "output": "Out", "to": "d", "input": "In"},
                      {"from": "d", "output": "Out", "to": "r", "input": "In"},
                      {"from": "e2", "output": "Out", "to": "r2", "input": "In"}]})");
    owner->StartGraph();
    // Node e receives the event first. Its flow enters DestroyOwner, which destroys the object and
    // so runs h's stop hook, then still calls "Out", which records "after". Node e2 listens to the
    // same event but comes later, when the graph has stopped.
    owner->SendEvent("Quit");
    // Stopped inside the flow (so the later receiver is not called); the flow itself ran out.
    EXPECT_EQ(Trace(), (Lines{"h started", "h stopped", "after"}));
    EXPECT_EQ(owner->graph(), nullptr);
}

TEST_F(GraphFixture, ARoutineOutlivesAGraphStopAndEndsWithItsNode) {
    engine::GraphOwner* owner = MakeOwner(kUpdateAndEvent);
    owner->StartGraph();
    owner->StopGraph(true);
    // Drops the lines of the start, the first tick and the stop, so that what follows comes from
    // the next frame alone.
    Trace().clear();
    Frame();
    // The missing "update" line shows that the graph's own update has ended although the routine
    // goes on.
    EXPECT_EQ(Trace(), (Lines{"h tick"})); // stopping the graph does not end it
    engine::Object::Destroy(owner->sceneObject()); // deferred to the end of the frame
    Frame();
    // The frame that carries out the destruction may still step the routine, so its lines are
    // cleared before the two frames that must stay silent.
    Trace().clear();
    Frame();
    Frame();
    EXPECT_TRUE(Trace().empty());
}

TEST_F(GraphFixture, ANamedEventWithAPayloadReachesItsEventNode) {
    engine::GraphOwner* owner = MakeOwner(kUpdateAndEvent);
    // The event is not queued for later: the trace below holds a single "opened", from the send
    // after the start.
    owner->SendEvent("Opened", engine::Boxed::Of(5)); // not running: nobody listens
    owner->StartGraph();
    // Does not match the node's eventName, so it leaves no line.
    owner->SendEvent("Closed");
    owner->SendEvent("Opened", engine::Boxed::Of(std::string("door")));
    EXPECT_EQ(Trace(), (Lines{"h started", "h tick", "opened"}));
    const auto& node = static_cast<const engine::OnNamedEvent&>(*owner->graph()->FindNode("e"));
    // The node keeps the last payload after its flow has ended, so it can be read here from
    // outside.
    EXPECT_EQ(node.payload().As<std::string>(), "door");
    // A type mismatch gives the default value instead of an error.
    EXPECT_EQ(node.payload().As<int>(), 0); // read by exact type only
    EXPECT_EQ(node.Title(), "On Event [Opened]");
}

// Covers the three cases of a parameter: "bound" names a variable of the right type, "own" carries
// its value, and "wrong" names a String variable for an int parameter. No connection reaches the
// nodes, so their "Value" constants 5 and 6 are not written and the targets keep 2 and 3 at start.
constexpr const char* kParams = R"({
  "variables": [{"name": "score", "type": "Int32", "value": 2}, {"name": "label", "type": "String"}],
  "nodes": [{"id": "bound", "class": "SetInt", "fields": {"target": {"name": "score"}}, "constants": {"Value": 5}},
            {"id": "own", "class": "SetInt", "fields": {"target": {"value": 3}}, "constants": {"Value": 6}},
            {"id": "wrong", "class": "SetInt", "fields": {"target": {"name": "label"}}}]})";

TEST_F(GraphFixture, BlackboardParametersHoldAValueOrBindByNameAtStart) {
    engine::GraphOwner* owner = MakeOwner(kParams);
    owner->Initialize();
    auto& bound = static_cast<SetIntNode&>(*owner->graph()->FindNode("bound"));
    auto& own = static_cast<SetIntNode&>(*owner->graph()->FindNode("own"));
    auto& wrong = static_cast<SetIntNode&>(*owner->graph()->FindNode("wrong"));
    EXPECT_FALSE(bound.target.IsResolved()); // resolved when the graph starts
    // The capture must exist before the start, because that is when names are resolved and the
    // type mismatch is logged.
    engine::LogCapture log;
    owner->StartGraph();
    EXPECT_TRUE(log.Contains("The graph variable \"label\" holds String, not Int32"));

    EXPECT_EQ(bound.target.Value(), 2);
    bound.target.SetValue(8);
    // Writing through the parameter changes the blackboard's variable itself, so other readers of
    // "score" see 8 too.
    EXPECT_EQ(board->FindVariable<int>("score")->Read(), 8);
    // A "$" before the name marks a bound parameter; an unbound one shows its value as text, such
    // as "4" below.
    EXPECT_EQ(bound.target.ParameterText(), "$score");
    EXPECT_EQ(bound.target.BoundName(), "score");

    EXPECT_EQ(own.target.Value(), 3);
    own.target.SetValue(4);
    EXPECT_EQ(own.target.Value(), 4);
    EXPECT_EQ(own.target.ParameterText(), "4");
    EXPECT_TRUE(own.target.BoundName().empty());
    // A parameter with its own int value counts as set even though it names no variable.
    EXPECT_FALSE(own.target.IsNone());

    EXPECT_TRUE(wrong.target.IsNone()); // bound to a variable of another type
    wrong.target.SetValue(1);           // dropped
    // With nothing to read from, the value is the type's default, and the 1 written above left no
    // mark.
    EXPECT_EQ(wrong.target.Value(), 0);
}

// For a reference type, being unset means holding no object. The parameter needs no graph or
// blackboard here, and its text is the name of the object it refers to.
TEST_F(GraphFixture, AnUnsetReferenceParameterIsNone) {
    engine::BlackboardParam<engine::Ref<engine::Transform>> param;
    EXPECT_TRUE(param.IsNone());
    EXPECT_EQ(param.ParameterText(), "NONE");
    param.SetValue(engine::Ref<engine::Transform>(engine::SceneObject::Create("Door")->transform()));
    EXPECT_FALSE(param.IsNone());
    EXPECT_EQ(param.ParameterText(), "Door");
}

TEST_F(GraphFixture, GlobalBlackboardsAreFoundByName) {
    auto* global = engine::SceneObject::Create("Level")->AddComponent<engine::GraphBlackboard>();
    auto* local = engine::SceneObject::Create("Local")->AddComponent<engine::GraphBlackboard>();
    // This switch makes the blackboard findable under its scene object's name; "Local" exists as
    // well but is not found without it.
    global->SetGlobal(true);
    global->AddVariable("coins", engine::TypeOf<int>());
    EXPECT_EQ(engine::GraphBlackboard::FindGlobal("Level"), global);
    EXPECT_EQ(engine::GraphBlackboard::FindGlobal("Local"), nullptr);
    EXPECT_NE(engine::GraphBlackboard::FindGlobal("Level")->FindVariable("coins"), nullptr);
    (void)local;
    // The lookup must drop a blackboard together with its object, or it would hand out a destroyed
    // component.
    engine::Object::DestroyImmediate(global->sceneObject());
    EXPECT_EQ(engine::GraphBlackboard::FindGlobal("Level"), nullptr);
}

TEST_F(GraphFixture, TheGraphBlackboardAddsFindsAndRemovesByNameAndType) {
    engine::GraphOwner* owner = MakeOwner("{}");
    (void)owner;
    engine::GraphVariableBase* speed = board->AddVariable("speed", engine::TypeOf<float>());
    ASSERT_NE(speed, nullptr);
    // The request for an int returns the float variable already there, so a caller must not assume
    // that the result has the type it asked for.
    EXPECT_EQ(board->AddVariable("speed", engine::TypeOf<int>()), speed); // the existing one is kept
    EXPECT_NE(board->FindVariable<float>("speed"), nullptr);
    // The typed lookup treats a variable of another type as missing.
    EXPECT_EQ(board->FindVariable<int>("speed"), nullptr);
    engine::LogCapture log;
    // A type without a variable class is refused with null and a log message.
    EXPECT_EQ(board->AddVariable("owner", engine::TypeOf<engine::GraphOwner>()), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("No graph variable class for the value type"));
    board->RemoveVariable("speed");
    EXPECT_EQ(board->FindVariable("speed"), nullptr);
    // An empty list also shows that the refused "owner" left no entry behind.
    EXPECT_TRUE(board->variables().empty());
}

} // namespace
} // namespace graph_test
