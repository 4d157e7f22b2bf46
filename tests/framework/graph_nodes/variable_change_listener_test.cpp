// The change listener's states (idle, listening, suspended) across its
// requests and the graph's stops and starts, on a graph loaded from content.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "framework/graph_nodes/variables/variable_change_listener.h"
#include "variable_nodes_fixture.h"

namespace kestrun::graph_nodes_test {
namespace {

// Runs the listener graph on the shared actor scene; the tests drive it by named events and write
// to score directly. Listener() casts without a check, so the node named "listen" in the content
// must be an OnIVariableChanged.
class ChangeListenerTest : public VariableNodesTest {
protected:
    void SetUp() override {
        VariableNodesTest::SetUp();
        owner = Run("graphs/listener.graph.json");
    }
    OnIVariableChanged& Listener() { return static_cast<OnIVariableChanged&>(Node(owner, "listen")); }
    engine::GraphOwner* owner = nullptr;
};

// The writes 4, 5, 5, 6 give three changed lines, in the order of the writes.
TEST_F(ChangeListenerTest, EveryChangeRunsOutChangedWithTheValueJustSet) {
    owner->SendEvent("Start");
    score->SetValue(4);
    score->SetValue(5);
    score->SetValue(5); // equal: no notification
    score->SetValue(6);
    EXPECT_EQ(Trace(), Lines({"started", "changed=4", "changed=5", "changed=6"}));
}

// "Out Changed" is one of the variable's value listeners: it runs where it
// subscribed among them, inside the notification.
TEST_F(ChangeListenerTest, OutChangedRunsInSubscriptionOrderAmongTheTypedListeners) {
    // One typed listener joins before the node subscribes and one after it, so the trace of a
    // single write shows the node's place between them.
    score->onVariableValueChanged() += Action<int>([](int value) { Trace().push_back("before=" + std::to_string(value)); });
    owner->SendEvent("Start");
    score->onVariableValueChanged() += Action<int>([](int value) { Trace().push_back("after=" + std::to_string(value)); });
    score->SetValue(4);
    EXPECT_EQ(Trace(), Lines({"started", "before=4", "changed=4", "after=4"}));
}

TEST_F(ChangeListenerTest, RequestsAreIgnoredWhereTheyChangeNothing) {
    owner->SendEvent("Stop"); // idle: nothing
    owner->SendEvent("Start");
    // If this second request subscribed again, the write of 4 would be traced twice.
    owner->SendEvent("Start"); // listening already
    score->SetValue(4);
    owner->SendEvent("Stop");
    score->SetValue(5);
    EXPECT_EQ(Trace(), Lines({"started", "changed=4", "stopped"}));
}

TEST_F(ChangeListenerTest, AGraphStopSuspendsListeningAndTheNextStartResumesIt) {
    owner->SendEvent("Start");
    // The stop drops the subscription but remembers it, so the write of 4 is missed. Starting the
    // graph swaps the two flags back, and 5 is heard without a new Start event.
    owner->StopGraph(true);
    EXPECT_FALSE(Listener().IsRegistered());
    EXPECT_TRUE(Listener().WasRegistered());
    score->SetValue(4);
    owner->StartGraph();
    score->SetValue(5);
    // Neither graph hook runs the start or stop outputs.
    EXPECT_EQ(Trace(), Lines({"started", "changed=5"}));
    EXPECT_TRUE(Listener().IsRegistered());
    EXPECT_FALSE(Listener().WasRegistered());
}

TEST_F(ChangeListenerTest, AStopWhileSuspendedDoesNothingAndTheStartStillResumes) {
    owner->SendEvent("Start");
    owner->StopGraph(true);
    engine::Flow flow;
    // The node is called directly while the graph is stopped. The request neither runs the stop
    // output nor clears the remembered state.
    Listener().StopListen(flow);
    owner->StartGraph();
    score->SetValue(4);
    EXPECT_EQ(Trace(), Lines({"started", "changed=4"}));
}

// Resuming depends on a remembered request, so a plain stop and start must not begin listening by
// itself.
TEST_F(ChangeListenerTest, AGraphRestartWithoutARequestStaysIdle) {
    owner->StopGraph(true);
    owner->StartGraph();
    score->SetValue(4);
    EXPECT_TRUE(Trace().empty());
    EXPECT_FALSE(Listener().IsRegistered());
}

TEST_F(ChangeListenerTest, TheStopUnsubscribesFromTheVariableItSubscribedTo) {
    owner->SendEvent("Start");
    // The blackboard entry is replaced while the node listens, and this pointer keeps naming the
    // old variable. A stop that looked the key up again would reach the new variable, and the
    // write of 8 to the old one would still be traced.
    auto first = score;
    auto* scoreKey = Resources::Load<intCVK>("keys/score.asset.json");
    board->ReplaceOrCreateAdd(*scoreKey, std::shared_ptr<IVariable<>>(scoreKey->CreateVariable(0)));
    owner->SendEvent("Stop");
    first->SetValue(8);
    EXPECT_EQ(Trace(), Lines({"started", "stopped"}));
}

// Each request logs one error for the missing variable, two in total, but only the stop goes on to
// its output.
TEST_F(ChangeListenerTest, AStartWithoutAVariableRunsNoOutputButAStopDoes) {
    engine::LogCapture log;
    owner->SendEvent("StartLives");
    owner->SendEvent("StopLives");
    EXPECT_EQ(Trace(), Lines({"lives stopped"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(ChangeListenerTest, ADestroyedListenerLeavesNoCallbackOnTheVariable) {
    owner->SendEvent("Start");
    engine::Object::DestroyImmediate(owner->sceneObject());
    score->SetValue(4); // the listener node is gone: no call into it
    EXPECT_EQ(Trace(), Lines({"started"}));
}

} // namespace
} // namespace kestrun::graph_nodes_test
