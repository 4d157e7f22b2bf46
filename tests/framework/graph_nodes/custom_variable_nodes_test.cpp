// The custom-variable nodes and the blackboard lookups on graphs loaded
// from content: local and global reads, the three writes, titles, and the
// lookups' misses.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "engine/graph/node_fault.h"
#include "framework/blackboards/core/weave_blackboard.h"
#include "framework/graph_nodes/variables/custom_variable_nodes.h"
#include "framework/graph_nodes/variables/variable_owner.h"
#include "variable_nodes_fixture.h"

namespace kestrun::graph_nodes_test {
namespace {

using engine::NodeFault;

// Checks nodes that read, write, create or replace a variable found by key, either on a connected
// blackboard or on one registered globally. Tests run a content graph, change variables directly
// in C++ or by sending events, and compare what the nodes' ports return with the variable objects
// themselves. The fixtures inherit a local board, a global game board and the score variable,
// which are shared between the test and the running graph. Failures surface in two ways: a pull
// throws NodeFault, while a flow event logs and stops.
class CustomVariableNodesTest : public VariableNodesTest {
protected:
    void SetUp() override {
        VariableNodesTest::SetUp();
        owner = Run("graphs/custom.graph.json");
        lives = Resources::Load<intCVK>("keys/lives.asset.json");
    }
    engine::GraphOwner* owner = nullptr;
    intCVK* lives = nullptr;
};

// A key class output feeds the custom-variable node's key input and the
// family's typed key input alike: both read the same variable.
TEST_F(VariableNodesTest, OneKeyFeedsTheCustomVariableAndTheFamilyKeyInputs) {
    engine::LogCapture log;
    engine::GraphOwner* one = Run("graphs/one_key.graph.json");
    // Written straight to the variable, past both nodes. Each pull then has to return 4.5, which
    // shows that the two kinds of key input lead to one variable.
    Resources::Load<floatCVK>("keys/speed.asset.json")->Get(board)->SetValue(4.5f);
    EXPECT_FLOAT_EQ(Pull<float>(Node(one, "custom"), "Value"), 4.5f);
    EXPECT_FLOAT_EQ(Pull<float>(Node(one, "family"), "Value"), 4.5f);
    // The first captured text is printed on failure; the empty check guards front(), which must
    // not be called on an empty list.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << "no connection refused";
}

TEST_F(CustomVariableNodesTest, ALocalGetterReadsTheCurrentValue) {
    auto enabled = Resources::Load<boolCVK>("keys/enabled.asset.json")->Get(board);
    EXPECT_FALSE(Pull<bool>(Node(owner, "getEnabled"), "Value"));
    // The pulls before and after this line go through the same node, so a value remembered from
    // the first pull would fail the second.
    enabled->SetValue(true);
    EXPECT_TRUE(Pull<bool>(Node(owner, "getEnabled"), "Value"));
}

TEST_F(CustomVariableNodesTest, AGlobalGetterKeepsItsLastVariableOnceTheBlackboardIsGone) {
    engine::FlowNode& get = Node(owner, "getSpeed");
    // This pull has to come before the removal, because it is what gives the node a variable to
    // remember.
    auto speed = Pull<std::shared_ptr<IVariable<float>>>(get, "Variable");
    ASSERT_NE(speed, nullptr);
    EXPECT_FLOAT_EQ(Pull<float>(get, "Value"), 1.5f);
    GlobalBlackboardKeeper::Remove(game);
    // The two outputs part ways once the blackboard is unregistered: Variable still returns the
    // same object, whereas Value faults instead of reading from it.
    EXPECT_EQ(Pull<std::shared_ptr<IVariable<float>>>(get, "Variable"), speed);
    EXPECT_THROW(Pull<float>(get, "Value"), NodeFault);
    // Never looked up with a registered key: none.
    EXPECT_EQ(Pull<std::shared_ptr<IVariable<float>>>(Node(owner, "getUnregistered"), "Variable"), nullptr);
}

TEST_F(CustomVariableNodesTest, SetValueWritesAndALockedVariableStays) {
    owner->SendEvent("SetScore");
    EXPECT_EQ(score->Value(), 11);
    // The value is set to 3 before the lock, since a locked variable takes no writes. The second
    // event therefore leaves 3 in place of 11, but the node's output still runs and reports it.
    score->SetValue(3);
    score->SetIsLocked(true);
    owner->SendEvent("SetScore");
    EXPECT_EQ(Trace(), Lines({"set score=11", "set score=3"}));
}

TEST_F(CustomVariableNodesTest, SetValueOfAMissingKeyAddsNothingAndRunsNoOutput) {
    engine::LogCapture log;
    owner->SendEvent("SetLives");
    EXPECT_TRUE(Trace().empty());
    EXPECT_FALSE(board->HasKey(*lives, true));
    // Two messages are expected in this order: the blackboard's own complaint about the missing
    // key, then the flow's abort naming the event and the node. The abort is why the trace stays
    // empty.
    EXPECT_EQ(log.Texts(), Lines({"Key = lives not contained in Hero (VariableBlackboard) this was a required Get() operation.",
                                  "Flow aborted in the event of On Event [SetLives] (node onSetLives) at Set [Int32]\n[lives] (node setLives): no variable lives in Hero"}));
}

TEST_F(CustomVariableNodesTest, SetOrCreateCreatesOnceThenOnlySets) {
    owner->SendEvent("CreateLives");
    auto created = lives->Get(board);
    ASSERT_NE(created, nullptr);
    owner->SendEvent("CreateLives");
    // Compares pointers, not values: a second creation would also hold 4 but would be a different
    // object, cutting off anyone who kept the first.
    EXPECT_EQ(lives->Get(board), created);
    EXPECT_EQ(Trace(), Lines({"created lives=4", "created lives=4"}));
}

TEST_F(CustomVariableNodesTest, SetVariablePutsTheObjectItselfUnderTheKey) {
    owner->SendEvent("CreateLives");
    // Holding the old variable keeps it alive after the replacement, so its listener could still
    // be called if the two were somehow linked.
    auto replaced = lives->Get(board);
    int heardByOld = 0;
    replaced->onVariableValueChanged() += Action<int>([&heardByOld](int) { ++heardByOld; });
    owner->SendEvent("ReplaceLives");
    EXPECT_EQ(Trace().back(), "replaced lives");
    // Pulled through the node keyed to lives, which now returns the very object stored as score.
    // Setting that to 42 changes both keys' value, while the listener on the old lives variable
    // hears nothing.
    auto now = Pull<std::shared_ptr<IVariable<int>>>(Node(owner, "setLives"), "Variable");
    EXPECT_EQ(now, score);
    score->SetValue(42);
    EXPECT_EQ(heardByOld, 0);
}

TEST_F(CustomVariableNodesTest, SetVariableOnTheGraphBlackboardOnlyLogsTheNotice) {
    auto* graphBoard = engine::SceneObject::Find("Graph")->GetComponent<WeaveBlackboard>();
    // Registers the graph's own blackboard under B so that the global lookup resolves to it and
    // the write reaches this kind of blackboard.
    GlobalBlackboardKeeper::Add(Resources::Load<BlackboardKey>("boards/B.asset.json"), graphBoard);
    engine::LogCapture log;
    owner->SendEvent("ReplaceOnGraph");
    // The refusal is a notice and not a fault: the flow carries on to its output although the key
    // remains absent from the blackboard.
    EXPECT_EQ(Trace(), Lines({"replaced on graph"}));
    EXPECT_EQ(graphBoard->GetBoxed(*Resources::Load<intCVK>("keys/score.asset.json")), nullptr);
    ASSERT_FALSE(log.Texts().empty());
    EXPECT_EQ(log.Texts().back(), "Not Allowed for now...");
}

TEST_F(CustomVariableNodesTest, TitlesNameTheValueTypeAndTheKey) {
    EXPECT_EQ(Node(owner, "setTitle").Title(), "Set [String]");
    // The second line appears when a key is set and is left out otherwise. Type names are the CLR
    // ones, so a float shows as Single.
    EXPECT_EQ(Node(owner, "setTitleKeyed").Title(), "Set [String]\n[title]");
    EXPECT_EQ(Node(owner, "getSpeed").Title(), "Get [Single]\n[speed]");
}

TEST_F(CustomVariableNodesTest, ChangingTheModeRegistersThePortsAgain) {
    auto& get = static_cast<GetCustomVariable&>(Node(owner, "getEnabled"));
    // Switching the mode changes the first input from a local blackboard to a blackboard key; the
    // other three ports keep their names and order.
    get.SetIsGlobal(true);
    EXPECT_EQ(PortNames(get), Lines({"Blackboard Key", "Key", "Variable", "Value"}));
    get.SetIsGlobal(false);
    EXPECT_EQ(PortNames(get), Lines({"IVariableBlackboard", "Key", "Variable", "Value"}));
    // The stored connection to the local blackboard input is bound again.
    EXPECT_FALSE(Pull<bool>(get, "Value"));
}

// --- lookups

class LookupNodesTest : public VariableNodesTest {};

TEST_F(LookupNodesTest, AnUnregisteredGlobalKeyFailsThePullAndOneOfThemLogs) {
    engine::GraphOwner* owner = Run("graphs/lookups.graph.json");
    using Board = engine::InterfaceRef<IVariableBlackboard>;
    engine::LogCapture log;
    EXPECT_THROW(Pull<Board>(Node(owner, "global"), "VariableBlackboard"), NodeFault);
    // The first lookup node fails without a word, and the second, pulled next, logs one line.
    // Pulling them in this order keeps the message attributable.
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_THROW(Pull<Board>(Node(owner, "globalVb"), "IVariableBlackboard"), NodeFault);
    EXPECT_EQ(log.Texts(), Lines({"There is no global vb with key A (BlackboardKey)"}));
    // Registering the key afterwards makes both nodes succeed, so an earlier failure is not
    // remembered.
    GlobalBlackboardKeeper::Add(Resources::Load<BlackboardKey>("boards/A.asset.json"), board);
    EXPECT_EQ(Pull<Board>(Node(owner, "global"), "VariableBlackboard").get(), board);
    EXPECT_EQ(Pull<Board>(Node(owner, "globalVb"), "IVariableBlackboard").get(), board);
}

TEST_F(LookupNodesTest, NoComponentOrSceneObjectHereIsAVariableOwner) {
    engine::GraphOwner* owner = Run("graphs/lookups.graph.json");
    using Owner = engine::InterfaceRef<IVariableOwner>;
    // Finding no owner gives a null reference here, unlike the blackboard lookups above, which
    // throw.
    EXPECT_EQ(Pull<Owner>(Node(owner, "ownerByComponent"), "IVariableOwner").get(), nullptr);
    EXPECT_EQ(Pull<Owner>(Node(owner, "ownerBySceneObject"), "IVariableOwner").get(), nullptr);
}

} // namespace
} // namespace kestrun::graph_nodes_test
