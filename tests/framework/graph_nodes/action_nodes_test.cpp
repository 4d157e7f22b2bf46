// The action and utility nodes on a graph loaded from content: action keys
// reach an object's invokable components in component order, lists of
// objects in list order, the list-key node's notice, the log, haptics and
// the overlay camera ending the flow.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "engine/haptics/haptics.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/engine_keys.h"
#include "graph_nodes_test_support.h"

namespace kestrun::graph_nodes_test {
namespace {

using engine::Resources;

// Drives the utility nodes purely through named events: the fixture loads the scene, stores one
// object and a list of objects on the global Game blackboard, and only then starts the graph.
// Tests send an event to the owner and compare Trace(), the ordered record that objects and graph
// nodes write into. Log messages are checked separately through a LogCapture that must exist
// before the event is sent.
class ActionNodesTest : public GraphNodesTest {
protected:
    void SetUp() override {
        GraphNodesTest::SetUp();
        ASSERT_NE(Load("Actions"), nullptr);
        IVariableBlackboard* board = GlobalBlackboardKeeper::Get(Resources::Load<BlackboardKey>("boards/Game.asset.json"));
        ASSERT_NE(board, nullptr);
        board->SetValueOrCreateNewAndSet(*Resources::Load<SceneObjectCVK>("keys/target.asset.json"),
                                         engine::Boxed::Of(engine::Ref<engine::SceneObject>(engine::SceneObject::Find("Target"))));
        // Other goes in ahead of Target, so a correct run begins with "other:Jump" and continues
        // with Target's a, b and c. Sorting or grouping the objects differently would show up in
        // the trace.
        auto targets = std::make_shared<std::vector<SceneObjectRef>>();
        targets->push_back(SceneObjectRef(engine::SceneObject::Find("Other")));
        targets->push_back(SceneObjectRef(engine::SceneObject::Find("Target")));
        board->SetValueOrCreateNewAndSet(*Resources::Load<IListSceneObjectCVK>("keys/targets.asset.json"),
                                         engine::Boxed::Of(ListOf<SceneObjectRef>(targets)));
        owner = OwnerOf("Graph", "graphs/actions.graph.json");
        owner->StartGraph();
    }
    engine::GraphOwner* owner = nullptr;
};

TEST_F(ActionNodesTest, AnObjectsInvokablesRunInComponentOrderAndNotItsChildren) {
    owner->SendEvent("Object");
    EXPECT_EQ(Trace(), Lines({"a:Jump", "b:Jump", "c:Jump", "object done"}));
}

TEST_F(ActionNodesTest, ListsRunInListOrderFromAnInputOrABlackboardKey) {
    // Both sources hold the same two objects, so the trace must contain the same four jumps twice,
    // told apart by their closing lines.
    owner->SendEvent("List");
    owner->SendEvent("ListKey");
    EXPECT_EQ(Trace(), Lines({"other:Jump", "a:Jump", "b:Jump", "c:Jump", "list done", "other:Jump", "a:Jump", "b:Jump",
                              "c:Jump", "list key done"}));
}

// The error names the blackboard the content asked for; the flow goes on.
TEST_F(ActionNodesTest, AnUnregisteredBlackboardIsAnErrorNamingItAndTheFlowGoesOn) {
    engine::LogCapture log;
    owner->SendEvent("MissingBoard");
    EXPECT_EQ(Trace(), Lines({"missing done"}));
    // The complete text list is compared, so a second message of any level fails here too.
    ASSERT_EQ(log.Texts(), Lines({"InvokeActionOnListSceneObject: no global blackboard is registered under " +
                                  Resources::Load<BlackboardKey>("boards/A.asset.json")->ToString() +
                                  "; nothing is invoked"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(ActionNodesTest, LogVibrationAndTheOverlayCamera) {
    engine::LogCapture log;
    owner->SendEvent("Log");
    EXPECT_EQ(log.Texts(), Lines({"hello from the graph"}));
    // Switching off and then on makes at least one of the two checks observe a real change,
    // whatever state haptics started in.
    owner->SendEvent("VibrationOff");
    EXPECT_FALSE(engine::Haptics::active());
    owner->SendEvent("VibrationOn");
    EXPECT_TRUE(engine::Haptics::active());
    // Overlay adds no line, so the trace still holds just the three entries of the earlier events.
    owner->SendEvent("Overlay"); // the flow ends there
    EXPECT_EQ(Trace(), Lines({"logged", "vibration", "vibration"}));
}

} // namespace
} // namespace kestrun::graph_nodes_test
