// Flow graphs from files: loading, binding by port name, pulls, flows, the
// failure channel.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/graph/builtin_nodes.h"
#include "graph_fixture.h"

namespace graph_test {
namespace {

using engine::Debug;
using engine::LogCapture;
using engine::LogLevel;

// Start -> Sequence: "0" -> Branch(true constant) -> "yes" / "no"; "1" -> set
// "score" to 7 -> "after".
constexpr const char* kFlowGraph = R"({
  "variables": [{"name": "score", "type": "Int32", "value": 1}],
  "nodes": [
    {"id": "start", "class": "OnStart"},
    {"id": "seq", "class": "Sequence", "fields": {"count": 2}},
    {"id": "branch", "class": "Branch", "constants": {"Condition": true}},
    {"id": "yes", "class": "Record", "fields": {"label": "yes"}},
    {"id": "no", "class": "Record", "fields": {"label": "no"}},
    {"id": "set", "class": "SetInt", "fields": {"target": {"name": "score"}}, "constants": {"Value": 7}},
    {"id": "after", "class": "Record", "fields": {"label": "after"}}
  ],
  "connections": [
    {"from": "start", "output": "Out", "to": "seq", "input": "In"},
    {"from": "seq", "output": "0", "to": "branch", "input": "In"},
    {"from": "branch", "output": "True", "to": "yes", "input": "In"},
    {"from": "branch", "output": "False", "to": "no", "input": "In"},
    {"from": "seq", "output": "1", "to": "set", "input": "In"},
    {"from": "set", "output": "Out", "to": "after", "input": "In"}
  ]})";

TEST_F(GraphFixture, AGraphFileRunsFromItsStartThroughBranchAndSequence) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    const auto root = std::filesystem::temp_directory_path() / ("graph-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "graphs");
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before it is loaded.
    std::ofstream(root / "graphs/level.graph.json") << kFlowGraph;
    engine::Resources::SetContentRoot(root.string());

    auto* asset = dynamic_cast<engine::GraphAsset*>(engine::Resources::Load("graphs/level.graph.json"));
    ASSERT_NE(asset, nullptr);
    // The same pointer for the same path means that the second call did not build another asset.
    EXPECT_EQ(asset, engine::Resources::Load("graphs/level.graph.json")); // loaded once
    // The name drops both the folder and the whole .graph.json ending.
    EXPECT_EQ(asset->name(), "level");
    // The owner starts with an empty graph, which the loaded asset then replaces.
    engine::GraphOwner* owner = MakeOwner("{}");
    owner->SetGraphAsset(asset);
    EXPECT_EQ(board->FindVariable<int>("score"), nullptr); // variables come with initialisation

    owner->StartGraph();
    // Output 0 of the sequence runs to its end before output 1 begins. The branch's constant is
    // true, so no is absent, and after follows once the variable is set.
    EXPECT_EQ(Trace(), (Lines{"yes", "after"}));
    // The stored 1 from the file has been overwritten by the SetInt node.
    EXPECT_EQ(board->FindVariable<int>("score")->Read(), 7);
    std::filesystem::remove_all(root);
}

TEST_F(GraphFixture, PortsRegisterInOrderAndBindByName) {
    engine::GraphOwner* owner = MakeOwner(R"({"nodes": [{"id": "b", "class": "Branch"}, {"id": "c", "class": "Cases"}]})");
    owner->Initialize();
    const engine::FlowNode& cases = *owner->graph()->FindNode("c");
    Lines names;
    for (const auto& port : cases.ports()) names.push_back(cases.PortName(port));
    // Ports keep the order of registration: the flow input, the value inputs of the cases, then
    // the outputs. The file gives no case count, so the two cases come from the node's own
    // default.
    EXPECT_EQ(names, (Lines{"In", "Case 0", "Case 1", "Out 0", "Out 1"}));
    EXPECT_EQ(owner->graph()->FindNode("b")->Title(), "Branch");
    EXPECT_EQ(cases.Title(), "Cases"); // the registered class name by default
}

// Two cases, each wired; the graph file also names a "Case 5" that no
// longer exists.
constexpr const char* kCasesGraph = R"({
  "nodes": [
    {"id": "src", "class": "Source", "fields": {"value": 4}},
    {"id": "c", "class": "Cases", "fields": {"caseCount": 2},
     "constants": {"Case 0": 9, "Case 5": 1}},
    {"id": "r0", "class": "Record", "fields": {"label": "zero"}},
    {"id": "r1", "class": "Record", "fields": {"label": "one"}}
  ],
  "connections": [
    {"from": "src", "output": "Value", "to": "c", "input": "Case 1"},
    {"from": "c", "output": "Out 0", "to": "r0", "input": "In"},
    {"from": "c", "output": "Out 1", "to": "r1", "input": "In"}
  ]})";

TEST_F(GraphFixture, AStalePortIsDroppedWithOneLineAndTheOthersStayBound) {
    // Installed before the owner is made, so warnings count whether they arise while the graph is
    // parsed or when it is initialised.
    LogCapture log;
    engine::GraphOwner* owner = MakeOwner(kCasesGraph);
    owner->Initialize();
    auto& cases = static_cast<CasesNode&>(*owner->graph()->FindNode("c"));
    // Only the constant for the unknown Case 5 is lost. The one for Case 0 sits in the same JSON
    // object and stays.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.ContainsSubstring("dropped the constant of \"Case 5\""));
    EXPECT_EQ(cases.cases[0].Value(), 9); // the stored constant
    EXPECT_EQ(cases.cases[1].Value(), 4); // the connection, pulled

    // Fewer cases: "Case 1" and "Out 1" go, with one line each; case 0 stays.
    cases.caseCount = 1;
    // Changing the field alone does not touch the ports; registering again rebuilds them from it
    // and binds the stored records by name.
    owner->graph()->Reregister(cases);
    // One warning from the start plus one for each of the two connections that lost a port makes
    // 3.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(log.ContainsSubstring("dropped the connection src.Value -> c.Case 1"));
    EXPECT_TRUE(log.ContainsSubstring("dropped the connection c.Out 1 -> r1.In"));
    // Stops the test here if the count is wrong, since the next line indexes into the list.
    ASSERT_EQ(cases.cases.size(), 1u);
    EXPECT_EQ(cases.cases[0].Value(), 9);
    engine::Flow flow;
    // Fires the input directly through its function and self pointer, without starting the graph.
    // Zero in the trace shows that Out 0 is still wired to r0 after the ports were rebuilt.
    cases.FindFlowInput("In")->call(cases.FindFlowInput("In")->self, flow);
    EXPECT_EQ(Trace(), (Lines{"zero"}));

    // Nothing has changed since the last call, so the count has to stay at 3.
    owner->graph()->Reregister(cases); // a stale record logs once only
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
}

TEST_F(GraphFixture, ConnectionsFollowTheValueTypes) {
    engine::SceneObject* target = engine::SceneObject::Create("target");
    LogCapture log;
    engine::GraphOwner* owner = MakeOwner(R"({
      "nodes": [{"id": "src", "class": "Source", "fields": {"value": 3}}, {"id": "sink", "class": "Sink",
                 "constants": {"Text": "stored"}}],
      "connections": [
        {"from": "src", "output": "Value", "to": "sink", "input": "Text"},
        {"from": "src", "output": "Transform", "to": "sink", "input": "Component"},
        {"from": "src", "output": "Transform", "to": "sink", "input": "Any"}]})");
    owner->Initialize();
    auto& source = static_cast<SourceNode&>(*owner->graph()->FindNode("src"));
    auto& sink = static_cast<SinkNode&>(*owner->graph()->FindNode("sink"));
    // Assigned after the connections were made. The sink sees it because a connected input asks
    // its source when it is read.
    source.transform = engine::Ref<engine::Transform>(target->transform());

    // int does not feed string: refused with an error, the constant stands.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // The message names both ports and both types, so the faulty connection can be found in the
    // file.
    EXPECT_TRUE(log.ContainsSubstring("refused the connection src.Value -> sink.Text: Int32 does not feed String"));
    EXPECT_FALSE(sink.text.IsConnected());
    // A refused connection does not use up the input: the constant for Text still supplies the
    // value.
    EXPECT_EQ(sink.text.Value(), "stored");
    // A transform upcasts to a component, and goes into "any object" with its type.
    EXPECT_EQ(sink.component.Value().get(), target->transform());
    engine::GraphObject any = sink.any.Value();
    // Only the presence of a value is checked here; the same transform reached the typed input
    // above.
    EXPECT_FALSE(any.IsNone());
    // Emptying the source must show at the next read, which rules out a value stored when the
    // graph was bound.
    source.transform = {};
    EXPECT_EQ(sink.component.Value().get(), nullptr); // pulled anew each time
}

TEST_F(GraphFixture, AMissingRequiredInputAbortsItsFlowAndKeepsStoredOutputs) {
    engine::GraphOwner* owner = MakeOwner(R"({
      "nodes": [{"id": "start", "class": "OnStart"}, {"id": "src", "class": "Source"},
                {"id": "req", "class": "Required"}, {"id": "after", "class": "Record", "fields": {"label": "ran"}},
                {"id": "sink", "class": "Sink"}, {"id": "hooks", "class": "Hooks", "fields": {"label": "h"}}],
      "connections": [
        {"from": "start", "output": "Out", "to": "req", "input": "In"},
        {"from": "src", "output": "Transform", "to": "req", "input": "Target"},
        {"from": "req", "output": "Stored", "to": "sink", "input": "Text"},
        {"from": "req", "output": "Out", "to": "after", "input": "In"}]})");
    LogCapture log;
    owner->StartGraph(); // the source holds no transform
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // The text gives the event that began the flow, the node where it stopped and the input that
    // was empty.
    EXPECT_TRUE(log.ContainsSubstring("Flow aborted in the event of On Start (node start) at Required (node req): required input \"Target\" of Required is none"));
    // The Hooks node reports the start of the graph independently of the aborted flow, and ran is
    // missing because Out was not reached.
    EXPECT_EQ(Trace(), (Lines{"h started"})); // no output ran; the graph runs on
    EXPECT_TRUE(owner->IsRunning());
    auto& sink = static_cast<SinkNode&>(*owner->graph()->FindNode("sink"));
    // Stored still has its initial value, as the node was stopped before writing it. Reading the
    // output does not run the node.
    EXPECT_EQ(sink.text.Value(), "nothing yet");

    // Once assigned, the same flow runs through.
    engine::SceneObject* target = engine::SceneObject::Create("target");
    // Filling the reference on the live node is enough; the graph is restarted without being built
    // again.
    static_cast<SourceNode&>(*owner->graph()->FindNode("src")).transform = engine::Ref<engine::Transform>(target->transform());
    owner->StopGraph(true);
    owner->StartGraph();
    EXPECT_EQ(sink.text.Value(), "target");
    // The trace still holds lines from the first run, so only its last entry is compared.
    EXPECT_EQ(Trace().back(), "ran");
}

TEST_F(GraphFixture, UnknownClassesAndMalformedFilesAreLoggedNotFatal) {
    LogCapture log;
    // The first text is not valid JSON. The second is valid but has an array at the top where an
    // object is needed. Both give null instead of a half-built asset.
    EXPECT_EQ(engine::GraphAsset::Parse("{nope", "bad.graph.json"), nullptr);
    EXPECT_EQ(engine::GraphAsset::Parse("[1]", "list.graph.json"), nullptr);
    engine::GraphOwner* owner = MakeOwner(R"({"nodes": [{"id": "x", "class": "Missing"}, {"id": "r", "class": "Record"}],
      "connections": [{"from": "x", "output": "Out", "to": "r", "input": "In"}]})");
    owner->StartGraph();
    EXPECT_TRUE(log.ContainsSubstring("unknown node class 'Missing'"));
    EXPECT_TRUE(log.ContainsSubstring("dropped the connection x.Out -> r.In: no such node"));
    // The node of the unknown class is left out along with its connection, while r remains and the
    // graph still starts.
    EXPECT_EQ(owner->graph()->NodeCount(), 1u);
    EXPECT_TRUE(owner->IsRunning());
}

} // namespace
} // namespace graph_test
