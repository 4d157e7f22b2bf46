// The delegation nodes and tasks on a graph loaded from content: a
// barrier with a graph party, one with none, membership across graph
// stops, updates outside a run, and the latching conditions.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/core/weave_blackboard.h"
#include "framework/graph_nodes/delegations/delegation_nodes.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "graph_nodes_test_support.h"

namespace kestrun::graph_nodes_test {
namespace {

using engine::Resources;

// Runs a barrier, held in a loaded container asset, against a graph node that can join it as a
// party. Events on the graph register the party, start, update or cancel the barrier, and the
// listener nodes write each stage to Trace(). The party's answer to "finished?" comes from a
// boolean on the graph's blackboard, which tests flip through the finished pointer. Some tests
// also call Start on the container directly, to raise it from outside the graph.
class DelegationNodesTest : public GraphNodesTest {
protected:
    void SetUp() override {
        GraphNodesTest::SetUp();
        ASSERT_NE(Load("Signals"), nullptr);
        auto* board = engine::SceneObject::Find("Graph")->GetComponent<WeaveBlackboard>();
        GlobalBlackboardKeeper::Add(Resources::Load<BlackboardKey>("boards/B.asset.json"), board);
        enabled = Resources::Load<boolCVK>("keys/enabled.asset.json");
        // Creating the variable first guarantees that the Get on the next line has something to
        // return. It starts as false, so a registered party is unfinished until a test says
        // otherwise.
        board->SetValueOrCreateNewAndSet(*enabled, engine::Boxed::Of(false));
        finished = enabled->Get(board);
        owner = OwnerOf("Graph", "graphs/delegations.graph.json");
        owner->StartGraph();
        ending = Resources::Load<EventDelegationContainer<>>("delegations/Ending.asset.json");
    }
    // The cast is unchecked, so the node named "party" in the graph file must remain an
    // EventDelegatorNode.
    EventDelegatorNode& Party() { return static_cast<EventDelegatorNode&>(Node(owner, "party")); }
    boolCVK* enabled = nullptr;
    std::shared_ptr<IVariable<bool>> finished;
    engine::GraphOwner* owner = nullptr;
    EventDelegationContainer<>* ending = nullptr;
};

TEST_F(DelegationNodesTest, AGraphPartyBeginsThenCompletesWhenItReportsFinished) {
    owner->SendEvent("Register");
    owner->SendEvent("Start");
    owner->SendEvent("Update"); // not finished yet
    finished->SetValue(true);
    owner->SendEvent("Update");
    // The party begins before the starting node continues. The first update finds the flag false
    // and yields just "updated"; the second finishes the party, then the barrier, and comes back
    // to "updated" last.
    EXPECT_EQ(Trace(), Lines({"begin", "start out", "updated", "party complete", "completed", "updated"}));
}

TEST_F(DelegationNodesTest, ABarrierWithNoPartyCompletesInsideTheStart) {
    owner->SendEvent("Start");
    // With nobody to wait for, completion is raised within the Start call, which is why it
    // precedes "start out".
    EXPECT_EQ(Trace(), Lines({"completed", "start out"}));
}

TEST_F(DelegationNodesTest, RegisterTwiceJoinsOnceAndUnregisterWithoutRegisterDoesNothing) {
    owner->SendEvent("Unregister");
    EXPECT_FALSE(Party().IsRegistered());
    owner->SendEvent("Register");
    owner->SendEvent("Register");
    EXPECT_TRUE(ending->EventDelegation()->IsRegistered(&Party()));
    // One Unregister undoes two Registers, so membership is a yes or no and not a count.
    owner->SendEvent("Unregister");
    EXPECT_FALSE(ending->EventDelegation()->IsRegistered(&Party()));
}

TEST_F(DelegationNodesTest, AStoppedGraphsPartyIsNoPartyUntilTheGraphStartsAgain) {
    owner->SendEvent("Register");
    owner->StopGraph(true);
    // The node remembers that it was registered while its actual membership is withdrawn. This
    // memory is what lets StartGraph join it again with no new Register event.
    EXPECT_TRUE(Party().IsRegistered());
    EXPECT_FALSE(Party().IsActuallyRegistered());
    ending->Start(); // no party: completes at once, unheard by the stopped graph
    EXPECT_TRUE(Trace().empty());
    owner->StartGraph();
    EXPECT_TRUE(Party().IsActuallyRegistered());
    owner->SendEvent("Start");
    // There is no "completed" line, because the party that rejoined holds the barrier open.
    EXPECT_EQ(Trace(), Lines({"begin", "start out"}));
}

TEST_F(DelegationNodesTest, AnUpdateOutsideARunOrFromANonPartyOnlyRunsOutUpdated) {
    engine::LogCapture log;
    owner->SendEvent("Update");
    // No one is registered, so the run starts and completes within this call, and the update after
    // it falls outside a run as well.
    ending->Start();
    owner->SendEvent("Update"); // the barrier ran and completed without this node
    EXPECT_EQ(Trace(), Lines({"updated", "completed", "updated"}));
    EXPECT_FALSE(ending->EventDelegation()->IsRegistered(&Party()));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(DelegationNodesTest, CancelReachesThePartyAndTheCancelledListener) {
    owner->SendEvent("Register");
    owner->SendEvent("Start");
    owner->SendEvent("Cancel");
    // The party hears the cancellation before the general listener, and the cancelling node's own
    // output comes last.
    EXPECT_EQ(Trace(), Lines({"begin", "start out", "party cancelled", "cancelled", "cancel out"}));
}

TEST_F(DelegationNodesTest, TitlesNameTheBoundVariableOrNull) {
    EXPECT_EQ(Node(owner, "start").Title(), "Start ");
    EXPECT_EQ(Node(owner, "party").Title(), " Delegator");
}

TEST(DelegationConditions, LatchOnTheirOwnEventFromEnableUntilDisable) {
    // No fixture is involved, so the content folder has to be set before the asset is loaded.
    engine::Resources::Initialize("tests/framework/graph_nodes/data");
    auto* ending = engine::Resources::Load<EventDelegationContainer<>>("delegations/Ending.asset.json");
    EventDelegationCompleteCondition complete;
    EventDelegationCancelledCondition cancelled;
    for (DelegationCondition* condition : {static_cast<DelegationCondition*>(&complete), static_cast<DelegationCondition*>(&cancelled)})
        condition->eventDelegation_.SetValue(engine::Ref<EventDelegationContainer<>>(ending));
    ending->Start(); // before the enable: not seen
    complete.Enable();
    cancelled.Enable();
    EXPECT_FALSE(complete.Check());
    // Without parties the barrier completes at once. That latches the complete condition and
    // leaves the cancelled one untouched.
    ending->Start();
    EXPECT_TRUE(complete.Check());
    EXPECT_FALSE(cancelled.Check());
    complete.Disable();
    // Enabling again begins with a cleared latch; the completion seen before the Disable does not
    // carry over.
    complete.Enable();
    EXPECT_FALSE(complete.Check());
    EXPECT_EQ(complete.InfoText(), "Complete Ending");
    EXPECT_EQ(cancelled.InfoText(), "Cancelled Ending");
}

} // namespace
} // namespace kestrun::graph_nodes_test
