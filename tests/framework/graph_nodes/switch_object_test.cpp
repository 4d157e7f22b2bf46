// The switch node on a graph loaded from content: every matching case in
// order, "Default" on no match and on none, exact vector comparison, and
// the ports kept by name when the case count is lowered.

#include <gtest/gtest.h>

#include "engine/graph/graph.h"
#include "engine/graph/node_class_registry.h"
#include "framework/graph_nodes/flow/switch_object.h"
#include "graph_nodes_test_support.h"

namespace kestrun::graph_nodes_test {
namespace {

class SwitchObjectTest : public GraphNodesTest {
protected:
    void SetUp() override {
        GraphNodesTest::SetUp();
        ASSERT_NE(Load("Signals"), nullptr);
        owner = OwnerOf("Graph", "graphs/switch.graph.json");
        owner->StartGraph();
    }
    engine::GraphOwner* owner = nullptr;
};

TEST_F(SwitchObjectTest, EveryMatchingCaseRunsInOrderAndDefaultOnlyWithoutOne) {
    owner->SendEvent("Go");
    EXPECT_EQ(Trace(), Lines({"one 0", "one 2", "five Default", "vector Default", "none Default", "empty Default"}));
}

TEST_F(SwitchObjectTest, TextsAreMatchedByTheStringMember) {
    owner->SendEvent("Words");
    EXPECT_EQ(Trace(), Lines({"word 1"}));
}

// The switch and every list node class take text as well as the other value types.
TEST(GraphNodeFamilies, TheSwitchAndTheListNodesHaveAStringMember) {
    for (const char* family : {"SwitchObject", "GetIListCountNode", "GetIListElement", "AddIListElement",
                               "RemoveIListElement", "OnAddItemToList", "OnRemoveItemFromList"})
        EXPECT_NE(engine::NodeClassRegistry::Find(family, "String"), nullptr) << family;
}

TEST_F(SwitchObjectTest, NoCaseLeavesValueDefaultAndIn) {
    EXPECT_EQ(PortNames(Node(owner, "empty")), Lines({"Value", "Default", "In"}));
    EXPECT_EQ(PortNames(Node(owner, "vector")), Lines({"Value", "Case 0", "0", "Default", "In"}));
}

TEST_F(SwitchObjectTest, LoweringTheCaseCountKeepsTheOtherPortsBound) {
    auto& node = static_cast<SwitchObject&>(Node(owner, "one"));
    node.caseCount = 2;
    owner->graph()->Reregister(node);
    EXPECT_EQ(PortNames(node), Lines({"Value", "Case 0", "0", "Case 1", "1", "Default", "In"}));
    owner->SendEvent("Go");
    EXPECT_EQ(Trace().front(), "one 0");
    EXPECT_EQ(Trace().at(1), "five Default");
}

} // namespace
} // namespace kestrun::graph_nodes_test
