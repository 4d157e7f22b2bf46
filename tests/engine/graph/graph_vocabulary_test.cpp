// The built-in nodes level graphs are authored with (wait, variables, log),
// the start-on-enable switch, and what a graph file or its wiring can do
// wrong: kinds, clashes, loops, counts.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/graph/builtin_nodes.h"
#include "graph_fixture.h"

namespace graph_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// start -> wait(Time) -> set "done" = true -> log.
std::string WaitGraph(const std::string& waitFields, const std::string& time) {
    // Both arguments are pasted in as raw JSON: waitFields must be a whole object, such as "{}",
    // and time a number. The variable "done" has no value in the text and so starts false, which
    // lets a test see whether the flow got past the wait.
    return R"({"variables": [{"name": "done", "type": "Boolean"}],
      "nodes": [{"id": "start", "class": "OnStart"},
                {"id": "wait", "class": "Wait", "fields": )" + waitFields + R"(, "constants": {"Time": )" + time + R"(}},
                {"id": "set", "class": "SetVariable", "type": "Boolean", "fields": {"name": "done"}, "constants": {"Value": true}},
                {"id": "say", "class": "Log", "constants": {"Text": "done"}}],
      "connections": [{"from": "start", "output": "Out", "to": "wait", "input": "In"},
                      {"from": "wait", "output": "Out", "to": "set", "input": "In"},
                      {"from": "set", "output": "Out", "to": "say", "input": "In"}]})";
}

TEST_F(GraphFixture, WaitCountsScaledOrUnscaledSecondsThenSetsTheVariable) {
    struct Case {
        const char* fields;
        float timeScale;
        int framesBefore; // frames of 0.02 s that pass without the flow going on
    };
    // 0.095 s scaled at half speed takes ten frames; unscaled, five.
    for (const Case& c : {Case{"{}", 1.0f, 5}, Case{"{}", 0.5f, 10}, Case{R"({"unscaled": true})", 0.5f, 5}}) {
        // The time scale is shared by the whole process, so it is set anew for each case and put
        // back to 1 after the loop; otherwise later tests would count their frames at half speed.
        engine::Time::SetTimeScale(c.timeScale);
        LogCapture log;
        engine::GraphOwner* owner = MakeOwner(WaitGraph(c.fields, "0.095"));
        owner->StartGraph();
        // Stops one frame short, so the two checks around the next Frame pin the exact frame on
        // which the flow goes on.
        for (int i = 0; i < c.framesBefore - 1; ++i) Frame();
        EXPECT_FALSE(board->FindVariable<bool>("done")->Read()) << c.fields << " x" << c.timeScale;
        Frame();
        EXPECT_TRUE(board->FindVariable<bool>("done")->Read()) << c.fields << " x" << c.timeScale;
        // The capture is new for each case, so one "done" means that the flow went on once.
        EXPECT_EQ(log.Texts(LogLevel::Info), (Lines{"done"}));
        // Ends this case's graph before the next one steps the same application.
        engine::Object::DestroyImmediate(owner->sceneObject());
    }
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(GraphFixture, ANegativeWaitIsLoggedAgainstItsNodeAndWaitsNothing) {
    LogCapture log;
    engine::GraphOwner* owner = MakeOwner(WaitGraph("{}", "-2"), "door");
    owner->StartGraph();
    // No frame has passed: with nothing to wait for, the flow reaches the variable within
    // StartGraph.
    EXPECT_TRUE(board->FindVariable<bool>("done")->Read());
    // The owner name "door" becomes door.graph.json, and the message adds the node's id and class,
    // so the faulty constant can be found in the file.
    EXPECT_EQ(log.Texts(LogLevel::Error), (Lines{"Graph door.graph.json: node wait (Wait): \"Time\" is -2.000000 s; waiting 0 s"}));
}

TEST_F(GraphFixture, AStoppedGraphEndsItsWaits) {
    // The wait would be over on the third frame, at 0.06 s, so the five frames below are enough to
    // show that it was ended and not merely still running.
    engine::GraphOwner* owner = MakeOwner(WaitGraph("{}", "0.05"));
    owner->StartGraph();
    owner->StopGraph(false);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(board->FindVariable<bool>("done")->Read());
}

TEST_F(GraphFixture, GetAndSetReachTheOwnOrAGlobalBlackboardAndFaultAtTheNodeOnAMiss) {
    engine::SceneObject* level = engine::SceneObject::Create("Level");
    auto* global = level->AddComponent<engine::GraphBlackboard>();
    // The "copy" node names "Level" as its blackboard, and that name is looked up among the global
    // ones.
    global->SetGlobal(true);
    global->AddVariable("best", engine::TypeOf<int>());
    LogCapture log;
    // Copies the own "score" into the global "best", then writes a missing one.
    engine::GraphOwner* owner = MakeOwner(R"({"variables": [{"name": "score", "type": "Int32", "value": 12}],
      "nodes": [{"id": "start", "class": "OnStart"}, {"id": "seq", "class": "Sequence"},
                {"id": "get", "class": "GetVariable", "type": "Int32", "fields": {"name": "score"}},
                {"id": "copy", "class": "SetVariable", "type": "Int32", "fields": {"name": "best", "blackboard": "Level"}},
                {"id": "wrong", "class": "SetVariable", "type": "Single", "fields": {"name": "score"}}],
      "connections": [{"from": "start", "output": "Out", "to": "seq", "input": "In"},
                      {"from": "seq", "output": "0", "to": "copy", "input": "In"},
                      {"from": "get", "output": "Value", "to": "copy", "input": "Value"},
                      {"from": "seq", "output": "1", "to": "wrong", "input": "In"}]})");
    // The sequence calls output 0 first: "copy" pulls 12 from "get" and writes it to the global
    // "best". Output 1 then enters "wrong", which asks for "score" as Single although it holds
    // Int32.
    owner->StartGraph();
    // The fault came after this write and does not undo it.
    EXPECT_EQ(global->FindVariable<int>("best")->Read(), 12);
    // The message names both the event that began the flow and the node where it failed. A type
    // mismatch aborts the flow here, unlike a parameter bound to the wrong type, which is logged
    // and then reads as none.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (Lines{"Flow aborted in the event of On Start (node start) at Set score (node wrong): the graph variable "
                     "'score' holds Int32, not Single"}));
}

TEST_F(GraphFixture, StartOnEnableStartsWithTheOwnerAndStopsWhenDisabled) {
    engine::SceneObject* object = engine::SceneObject::Create("auto");
    // Switched off before the components are added, so that nothing can start until the asset and
    // the switch are in place. MakeOwner does not fit here, as it leaves its object active.
    object->SetActive(false);
    board = object->AddComponent<engine::GraphBlackboard>();
    auto* owner = object->AddComponent<engine::GraphOwner>();
    owner->SetGraphAsset(engine::GraphAsset::Parse(R"({"nodes": [{"id": "s", "class": "OnStart"}]})", "auto.graph.json"));
    owner->SetStartOnEnable(true);
    // Turning the switch on does not start a graph while the object is inactive.
    EXPECT_FALSE(owner->IsRunning());
    object->SetActive(true);
    EXPECT_TRUE(owner->IsRunning());
    // Deactivating the object is enough to stop the graph; StopGraph is not called.
    object->SetActive(false);
    EXPECT_FALSE(owner->IsRunning());
}

// Wiring an output back into its own node's input is a loop: the flow
// faults once at the node, the stack holds, the graph runs on.
TEST_F(GraphFixture, FlowLoopsFaultInsteadOfOverflowing) {
    // Two ways to loop: a branch whose constant condition picks the same output each time, and a
    // sequence whose single output "0" leads back to itself.
    const char* loops[] = {
        R"({"nodes": [{"id": "start", "class": "OnStart"}, {"id": "b", "class": "Branch", "constants": {"Condition": true}}],
            "connections": [{"from": "start", "output": "Out", "to": "b", "input": "In"},
                            {"from": "b", "output": "True", "to": "b", "input": "In"}]})",
        R"({"nodes": [{"id": "start", "class": "OnStart"}, {"id": "s", "class": "Sequence", "fields": {"count": 1}}],
            "connections": [{"from": "start", "output": "Out", "to": "s", "input": "In"},
                            {"from": "s", "output": "0", "to": "s", "input": "In"}]})",
    };
    for (const char* json : loops) {
        LogCapture log;
        engine::GraphOwner* owner = MakeOwner(json);
        owner->StartGraph();
        // Exactly one error shows that the whole loop is reported once, not once per level as the
        // calls unwind. The assertion also ends the test if nothing was logged, before the next
        // line reads the first text.
        ASSERT_EQ(log.Count(LogLevel::Error), 1u) << json;
        EXPECT_TRUE(log.ContainsSubstring("a loop: the flow entered more than 10000000 nodes or went 1024 KB deep")) << log.Texts().front();
        // The fault ends the flow, not the graph, so later events could still start flows.
        EXPECT_TRUE(owner->IsRunning());
    }
}

TEST_F(GraphFixture, ASequenceCountOutsideItsRangeIsClamped) {
    LogCapture log;
    engine::GraphOwner* owner = MakeOwner(R"({"nodes": [{"id": "big", "class": "Sequence", "fields": {"count": 10000000}},
                                                       {"id": "neg", "class": "Sequence", "fields": {"count": -3}}]})", "seq");
    owner->Initialize();
    // The node's own field holds the corrected number: 10000000 becomes 256 and -3 becomes 0, so
    // code that reads count afterwards sees the limit applied.
    EXPECT_EQ(static_cast<engine::SequenceNode&>(*owner->graph()->FindNode("big")).count, 256);
    EXPECT_EQ(static_cast<engine::SequenceNode&>(*owner->graph()->FindNode("neg")).count, 0);
    // Each message names the node by its id and the field, with both the value found and the one
    // used instead.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (Lines{"Content error in seq.graph.json at node big.count: 10000000 outputs is outside 0..256; using 256",
                     "Content error in seq.graph.json at node neg.count: -3 outputs is outside 0..256; using 0"}));
}

// A field of the wrong JSON kind skips its record with an error naming the
// file and the spot; the rest of the graph loads.
TEST_F(GraphFixture, RecordsOfTheWrongKindAreSkippedWithTheirPlace) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each graph pairs one bad record with a good node "ok" that must still load. Indexes in the
    // messages count from 0 by position in the array, so a record without a usable id can be found
    // too. The last case has the right JSON kinds but declares "v" twice: the first declaration,
    // Int32, wins.
    const Case cases[] = {
        {R"({"nodes": [{"id": 3, "class": "Record"}, {"id": "ok", "class": "Record"}]})",
         "Content error in g.graph.json at nodes[0].id: expected a string, found number"},
        {R"({"nodes": [{"id": "x", "class": ["Record"]}, {"id": "ok", "class": "Record"}]})",
         "Content error in g.graph.json at nodes[0].class: expected a string, found array"},
        {R"({"nodes": [7, {"id": "ok", "class": "Record"}]})", "Content error in g.graph.json at nodes[0]: expected an object, found number"},
        {R"({"nodes": [{"id": "ok", "class": "Record"}], "connections": [{"from": {}, "output": "Out", "to": "ok", "input": "In"}]})",
         "Content error in g.graph.json at connections[0].from: expected a string, found object"},
        {R"({"nodes": [{"id": "ok", "class": "Record"}], "tree": {"type": 1}})", "Content error in g.graph.json at tree.type: expected a string, found number"},
        {R"({"nodes": [{"id": "ok", "class": "Record"}], "stateMachine": {"start": false, "states": [{"name": "A"}]}})",
         "Content error in g.graph.json at stateMachine.start: expected a string, found boolean"},
        {R"({"nodes": [{"id": "ok", "class": "Record"}], "stateMachine": {"states": [{"name": "A"}], "transitions": [{"from": 1, "to": "A"}]}})",
         "Content error in g.graph.json at stateMachine.transitions[0].from: expected a string, found number"},
        {R"({"nodes": [{"id": "ok", "class": "Record"}], "variables": [{"name": "v", "type": "Int32"}, {"name": "v", "type": "String", "value": "x"}]})",
         "Content error in g.graph.json at variables[1]: the variable 'v' already holds Int32, not String; skipped"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // The name "g" gives the g.graph.json that the expected messages begin with.
        engine::GraphOwner* owner = MakeOwner(c.json, "g");
        owner->Initialize();
        // Ends the test on a missing graph, because the next line reads through the pointer.
        ASSERT_NE(owner->graph(), nullptr) << c.json;
        EXPECT_NE(owner->graph()->FindNode("ok"), nullptr) << c.json;
        // Looks for the expected text among whatever was logged, so further messages do not
        // matter. The failure output checks for an empty log first, since front() needs at least
        // one element.
        EXPECT_TRUE(log.ContainsSubstring(c.error)) << c.json << "\n" << (log.Texts().empty() ? "" : log.Texts().front());
    }
}

TEST_F(GraphFixture, UnknownNodeClassesNameTheNearestOrTheTypeArgumentsTaken) {
    LogCapture log;
    // Two different mistakes: a class name with swapped letters, and a known class with a type
    // argument it does not take. Both are reported, so the first bad node does not stop the check
    // of the second.
    MakeOwner(R"({"nodes": [{"id": "a", "class": "Wiat"}, {"id": "b", "class": "GetVariable", "type": "Banana"}]})", "n")->Initialize();
    // The expected text breaks off after 'Wait', which leaves the rest of the message free to
    // change.
    EXPECT_TRUE(log.ContainsSubstring("at nodes[0]: unknown node class 'Wiat' (nearest: 'Wait'")) << log.Texts().front();
    // The full list of accepted types is part of the expectation, so adding a type to GetVariable
    // means extending this line.
    EXPECT_TRUE(log.ContainsSubstring("at nodes[1]: node class 'GetVariable' has no type argument 'Banana' (it takes: Boolean Double Int32 Single String Vector2 Vector3)"));
}

} // namespace
} // namespace graph_test
