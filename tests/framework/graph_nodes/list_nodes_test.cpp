// The list value and list event nodes on a graph loaded from content, over
// a framework callbacked list: reads, adds and removes with their events
// first, out-of-range and missing lists, and the listeners' register,
// suspend and resume.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "framework/graph_nodes/lists/list_event_nodes.h"
#include "graph_nodes_test_support.h"

namespace kestrun::graph_nodes_test {
namespace {

class ListNodesTest : public GraphNodesTest {
protected:
    // The test keeps its own pointer to the list that the graph reads, so it can change the list
    // directly as well as through nodes.
    void SetUp() override {
        GraphNodesTest::SetUp();
        ASSERT_NE(Load("Signals"), nullptr);
        list = std::make_shared<CallbackedList<int>>();
        list->Add(1);
        list->Add(2);
        IntListSourceNode::Source() = list;
        owner = OwnerOf("Graph", "graphs/lists.graph.json");
        owner->StartGraph();
    }
    std::shared_ptr<CallbackedList<int>> list;
    engine::GraphOwner* owner = nullptr;
};

TEST_F(ListNodesTest, CountAndElementReadTheListAndAnIndexOutOfRangeFails) {
    EXPECT_EQ(Pull<int>(Node(owner, "count"), "Count"), 2);
    // This port is also called "Count" but yields an element: the 2 is the second item, not the
    // size. After Clear it throws, while the real count reads 0.
    EXPECT_EQ(Pull<int>(Node(owner, "second"), "Count"), 2);
    EXPECT_ANY_THROW(Pull<int>(Node(owner, "before"), "Count"));
    list->Clear();
    EXPECT_EQ(Pull<int>(Node(owner, "count"), "Count"), 0);
    EXPECT_ANY_THROW(Pull<int>(Node(owner, "second"), "Count"));
}

// The list goes from 1, 2 to 1, 2, 3 and then to 2, 3. The second Remove finds no 1 and changes
// nothing, so the count stays 2.
TEST_F(ListNodesTest, TheListsEventsRunBeforeTheNodesOutputs) {
    owner->SendEvent("Register");
    owner->SendEvent("Add");
    owner->SendEvent("Remove");
    owner->SendEvent("Remove"); // 1 is gone: no event, "Out Removed" still runs
    EXPECT_EQ(Trace(), Lines({"registered", "invoked=3", "added=3", "removed item=1", "removed", "removed"}));
    EXPECT_EQ(Pull<int>(Node(owner, "count"), "Count"), 2);
}

// Item is 0 before any event. The early Unregister and the repeated Register leave no line, and 4
// is reported once, so the second Register added no second callback.
TEST_F(ListNodesTest, RegisterAndUnregisterRunOnlyWhenTheyChangeSomething) {
    EXPECT_EQ(Pull<int>(Node(owner, "onAdd"), "Item"), 0);
    owner->SendEvent("Unregister");
    owner->SendEvent("Register");
    owner->SendEvent("Register");
    list->Add(4);
    owner->SendEvent("Unregister");
    list->Add(5);
    EXPECT_EQ(Trace(), Lines({"registered", "invoked=4", "unregistered"}));
}

// The 9 arrives while the graph is stopped and is never reported. The restart restores the
// subscription without another "registered", so 10 is seen.
TEST_F(ListNodesTest, AGraphStopSuspendsAndTheNextStartResumesWithoutOutputs) {
    owner->SendEvent("Register");
    owner->StopGraph(true);
    list->Add(9);
    owner->StartGraph();
    list->Add(10);
    list->Clear(); // a clear fires neither node
    EXPECT_EQ(Trace(), Lines({"registered", "invoked=10"}));
    EXPECT_TRUE(static_cast<ListEventNode&>(Node(owner, "onAdd")).IsRegistered());
}

TEST_F(ListNodesTest, NoListEndsTheFlowBeforeItsOutput) {
    engine::LogCapture log;
    owner->SendEvent("AddNowhere");
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(log.Texts(), Lines({"Flow aborted in the event of On Event [AddNowhere] (node onNowhere) at IList - Add Element (node nowhere): no list"}));
}

// The source is swapped between the two events. If Unregister pulled the list afresh, the callback
// would stay on the first one and adding 6 would record "invoked=6".
TEST_F(ListNodesTest, TheUnregisterLeavesTheListItSubscribedTo) {
    owner->SendEvent("Register");
    IntListSourceNode::Source() = std::make_shared<CallbackedList<int>>();
    owner->SendEvent("Unregister");
    list->Add(6);
    EXPECT_EQ(Trace(), Lines({"registered", "unregistered"}));
}

// The test's pointer keeps the list alive after the graph's object is destroyed, so a callback
// left behind would still run on the Add.
TEST_F(ListNodesTest, ADestroyedNodeLeavesNoCallbackOnTheList) {
    owner->SendEvent("Register");
    engine::Object::DestroyImmediate(owner->sceneObject());
    list->Add(7);
    EXPECT_EQ(Trace(), Lines({"registered"}));
}

} // namespace
} // namespace kestrun::graph_nodes_test
