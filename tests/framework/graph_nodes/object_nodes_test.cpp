// The any-object members of the switch and the list nodes, on a graph
// loaded from content: objects compare by identity, and a list of scene
// objects is read, changed and watched through the object member.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/collections/callbacked_list.h"
#include "graph_nodes_test_support.h"

namespace kestrun::graph_nodes_test {
namespace {

using ObjectRef = engine::Ref<engine::SceneObject>;

// Fills the values that the graph's source node hands out before the graph starts: Apple as the
// tested object, Pear as the other one, and a list that begins with Apple alone. They are reached
// through a static accessor, so a test can swap them between two events and the running graph sees
// the change.
class ObjectNodesTest : public GraphNodesTest {
protected:
    void SetUp() override {
        GraphNodesTest::SetUp();
        ASSERT_NE(Load("Signals"), nullptr);
        apple = engine::SceneObject::Find("Apple");
        pear = engine::SceneObject::Find("Pear");
        list = std::make_shared<CallbackedList<ObjectRef>>();
        list->Add(ObjectRef(apple));
        ObjectSourceNode::Values().sceneObject = apple;
        ObjectSourceNode::Values().other = pear;
        ObjectSourceNode::Values().sceneObjects = list;
        owner = OwnerOf("Graph", "graphs/objects.graph.json");
        owner->StartGraph();
    }
    engine::SceneObject* apple = nullptr;
    engine::SceneObject* pear = nullptr;
    std::shared_ptr<CallbackedList<ObjectRef>> list;
    engine::GraphOwner* owner = nullptr;
};

TEST_F(ObjectNodesTest, TheSwitchMatchesTheSameObjectInEveryCase) {
    owner->SendEvent("Switch");
    EXPECT_EQ(Trace(), Lines({"switch 0", "switch 2"}));
    // Plum replaces Apple while the other value stays Pear, so cases 0 and 2 match again and case
    // 1 still does not.
    ObjectSourceNode::Values().sceneObject = engine::SceneObject::Create("Plum");
    owner->SendEvent("Switch");
    EXPECT_EQ(Trace(), Lines({"switch 0", "switch 2", "switch 0", "switch 2"})) << "cases read the same input anew";
    // With both values naming one object, case 1 matches as well, and all three run in index
    // order.
    ObjectSourceNode::Values().other = ObjectSourceNode::Values().sceneObject;
    Trace().clear();
    owner->SendEvent("Switch");
    EXPECT_EQ(Trace(), Lines({"switch 0", "switch 1", "switch 2"}));
}

TEST_F(ObjectNodesTest, AListOfSceneObjectsThroughTheObjectMember) {
    EXPECT_EQ(Pull<int>(Node(owner, "count"), "Count"), 1);
    EXPECT_EQ(Pull<engine::GraphObject>(Node(owner, "first"), "Count").boxed().object(), apple);
    // Register must come first, since the listener has to be on the list before Add appends Pear.
    // Remove then takes Apple out, which leaves Pear at index 0.
    owner->SendEvent("Register");
    owner->SendEvent("Add");
    owner->SendEvent("Remove");
    EXPECT_EQ(Trace(), Lines({"invoked=Pear", "added", "removed"})) << "the list's event before the node's output";
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Get(0).get(), pear);

    ObjectSourceNode::Values().group = engine::SceneObject::Create("Group")->AddComponent<ActorGroup>();
    engine::LogCapture log;
    owner->SendEvent("Wrong");
    EXPECT_EQ(list->Count(), 1) << "an element of another type is refused by the cast";
    ASSERT_EQ(log.Texts().size(), 1u);

    engine::Object::DestroyImmediate(owner->sceneObject());
    // This add raises the list's event again. The trace stays at the three lines written above,
    // where a callback left by the destroyed node would add a fourth.
    list->Add(ObjectRef(apple));
    EXPECT_EQ(Trace().size(), 3u) << "a destroyed node leaves no callback on the list";
}

} // namespace
} // namespace kestrun::graph_nodes_test
