// The five variable families on graphs loaded from content: one graph per
// value type (bool, int, float, vector3, object) runs set, get,
// get-from-actor, cast and set-exact against an actor's blackboard; the
// lock, equal writes and missing keys; the exact cast; the port tables.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/graph/node_class_registry.h"
#include "engine/graph/node_fault.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "variable_nodes_fixture.h"

namespace kestrun::graph_nodes_test {
namespace {

// One row per value type: the type part of the graph's file name, the path of the key asset, and
// the texts that the trace must show after the set and after the set-exact. Expected values are
// kept as text so that one test body serves all the types.
struct TypeCase {
    const char* type;
    const char* key;
    const char* afterSet;
    const char* afterExact;
};

// Joins the actor scene with the table rows; SetUp runs for each row, so no row sees the writes of
// another.
class VariableNodeTable : public VariableNodesTest, public testing::WithParamInterface<TypeCase> {};

TEST_P(VariableNodeTable, SetGetFromActorCastAndSetExactReachTheActorsVariable) {
    const TypeCase& c = GetParam();
    engine::GraphOwner* owner = Run(std::string("graphs/variables_") + c.type + ".graph.json");
    engine::LogCapture log;
    owner->SendEvent("Set");
    EXPECT_EQ(Trace(), Lines({std::string("set=") + c.afterSet}));

    // Found on the actor, cast by the same key, written through: the
    // blackboard's own variable object changes.
    owner->SendEvent("Find");
    // The trace is not cleared between the events, so the line of the first one still stands in
    // front.
    EXPECT_EQ(Trace(), Lines({std::string("set=") + c.afterSet, std::string("exact=") + c.afterExact}));
    auto found = Pull<std::shared_ptr<IVariable<>>>(Node(owner, "cast"), "Variable");
    // Key and variable are handled through their untyped bases, which lets the check below work
    // for every value type. It compares addresses, so a copy that holds an equal value would not
    // pass.
    auto* key = Resources::Load<CustomVariableKey<>>(c.key);
    EXPECT_EQ(found.get(), board->GetBoxed(*key).get());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
}

// The type alone becomes the test's name, so it has to be unique among the rows. In the Object row
// the set-exact step leaves the variable without an object, which is traced as "none".
INSTANTIATE_TEST_SUITE_P(ValueTypes, VariableNodeTable,
                         testing::Values(TypeCase{"Boolean", "keys/enabled.asset.json", "true", "false"},
                                         TypeCase{"Int32", "keys/score.asset.json", "7", "9"},
                                         TypeCase{"Single", "keys/speed.asset.json", "2.5", "4"},
                                         TypeCase{"Vector3", "keys/position.asset.json", "(4, 5, 6)", "(7, 8, 9)"},
                                         TypeCase{"Object", "keys/target.asset.json", "Prop", "none"}),
                         [](const auto& info) { return std::string(info.param.type); });

TEST_F(VariableNodesTest, ALockedVariableKeepsItsValueAndOutStillRuns) {
    engine::GraphOwner* owner = Run("graphs/variables_Int32.graph.json");
    // The lock turns the write into a no-op, not into an aborted flow. This graph sets 7 on an
    // unlocked score, yet the trace shows 3, so the traced value is the one the variable holds and
    // not the one offered to it.
    score->SetIsLocked(true);
    owner->SendEvent("Set");
    EXPECT_EQ(Trace(), Lines({"set=3"}));
    EXPECT_EQ(score->Value(), 3);
}

TEST_F(VariableNodesTest, AnEqualWriteFiresNoValueEvent) {
    engine::GraphOwner* owner = Run("graphs/variables_Int32.graph.json");
    // Score holds 7 before the graph writes 7. The counter is attached after this write, so it
    // counts only what the event causes.
    score->SetValue(7);
    int changes = 0;
    score->onVariableValueChanged() += Action<int>([&changes](int) { ++changes; });
    owner->SendEvent("Set");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Trace(), Lines({"set=7"}));
}

TEST_F(VariableNodesTest, GetPullsTheCurrentValueEachTime) {
    engine::GraphOwner* owner = Run("graphs/variables_Int32.graph.json");
    // No event is sent: pulling the port is enough to evaluate the node, and the second pull shows
    // that the first result was not kept.
    EXPECT_EQ(Pull<int>(Node(owner, "get"), "Value"), 3);
    score->SetValue(5);
    EXPECT_EQ(Pull<int>(Node(owner, "get"), "Value"), 5);
}

TEST_F(VariableNodesTest, AMissingKeyRunsNoOutAndAddsNothing) {
    engine::GraphOwner* owner = Run("graphs/missing.graph.json");
    engine::LogCapture log;
    owner->SendEvent("Set");
    EXPECT_TRUE(Trace().empty());
    auto* lives = Resources::Load<intCVK>("keys/lives.asset.json");
    // Asked after the failed set, to show that the node did not create the entry it could not
    // find.
    EXPECT_FALSE(board->HasKey(*lives, true));
    // The blackboard's miss, then the aborted flow.
    EXPECT_EQ(log.Texts(), Lines({"Key = lives not contained in Hero (VariableBlackboard) this was a required Get() operation.",
                                  "Flow aborted in the event of On Event [Set] (node onSet) at Set IVariable Value (node set): no variable lives in Hero"}));
}

TEST_F(VariableNodesTest, StoredVariablesAreNoneBeforeTheFirstIn) {
    engine::GraphOwner* owner = Run("graphs/variables_Int32.graph.json");
    // Neither node has been entered yet, so a pull gives null and does not start a lookup of its
    // own.
    EXPECT_EQ(Pull<std::shared_ptr<IVariable<int>>>(Node(owner, "fromActor"), "Variable"), nullptr);
    EXPECT_EQ(Pull<std::shared_ptr<IVariable<int>>>(Node(owner, "cast"), "Variable"), nullptr);
    // Set-exact's "IVariable Value" reads the variable itself, not its "Value" input.
    owner->SendEvent("Find");
    // Find has written 9 through the set-exact node. The write of 12 below goes around the node,
    // and the port shows it all the same.
    EXPECT_EQ(Pull<int>(Node(owner, "exact"), "IVariable Value"), 9);
    score->SetValue(12);
    EXPECT_EQ(Pull<int>(Node(owner, "exact"), "IVariable Value"), 12);
}

TEST_F(VariableNodesTest, TheCastIsByTheExactValueType) {
    auto* rect = Resources::Load<RectTransformCVK>("keys/rect.asset.json");
    // The reference inside is empty on purpose: the cast goes by the type of the variable, so no
    // real transform is needed.
    board->SetValueOrCreateNewAndSet(*rect, engine::Boxed::Of(engine::Ref<engine::RectTransform>()));
    engine::GraphOwner* owner = Run("graphs/cast.graph.json");
    owner->SendEvent("Find");
    EXPECT_EQ(Trace(), Lines({"cast"}));
    auto speed = Pull<std::shared_ptr<IVariable<float>>>(Node(owner, "speedFromActor"), "Variable");
    ASSERT_NE(speed, nullptr);
    // Speed is a float variable. The float cast gives back the same object, while the int cast
    // gives null and does not convert the number.
    EXPECT_EQ(Pull<std::shared_ptr<IVariable<float>>>(Node(owner, "castFloat"), "Variable"), speed);
    EXPECT_EQ(Pull<std::shared_ptr<IVariable<int>>>(Node(owner, "castInt"), "Variable"), nullptr);
    // The lookup of the rect variable succeeded, so the null that castBase gives next is the
    // cast's own refusal and not a missing variable.
    EXPECT_NE(Pull<std::shared_ptr<IVariable<>>>(Node(owner, "rectFromActor"), "Variable"), nullptr);
    EXPECT_EQ(Pull<std::shared_ptr<IVariable<>>>(Node(owner, "castBase"), "Variable"), nullptr);
}

// --- port names and order, per family

struct PortCase {
    // Name and type together select the registry entry; the type is empty for node classes that
    // are looked up without a value type.
    const char* name;
    const char* type;
    Lines ports;
};

class PortTable : public GraphNodesTest, public testing::WithParamInterface<PortCase> {};

TEST_P(PortTable, PortsAreRegisteredUnderTheirNamesInOrder) {
    const PortCase& c = GetParam();
    const engine::NodeClassRegistry::Entry* entry = engine::NodeClassRegistry::Find(c.name, c.type);
    ASSERT_NE(entry, nullptr) << c.name << " " << c.type;
    // The entry returns the node behind an untyped pointer that owns it, and asNode gives the
    // FlowNode view of the same object. The owner must therefore outlive each use of the view.
    std::shared_ptr<void> made = entry->Make();
    engine::FlowNode* node = entry->asNode(made.get());
    // No graph holds this node, so its ports are registered by hand before their names are read.
    node->RunPortRegistration();
    EXPECT_EQ(PortNames(*node), c.ports);
}

// Ports are compared as ordered lists, so a registration that moves fails its row even when every
// name stays. SetIVariableValue, for example, has Set and Out at the end, while
// SetIVariableValueExact has Out and In in front. Test names join both parts, such as
// GetIVariableValueSingle.
INSTANTIATE_TEST_SUITE_P(
    Families, PortTable,
    testing::Values(
        PortCase{"GetIVariableValue", "Single", {"Variable Blackboard", "Custom Variable Key", "Value"}},
        PortCase{"SetIVariableValue", "Vector3", {"Variable Blackboard", "Custom Variable Key", "Value", "Set", "Out"}},
        PortCase{"SetIVariableValueExact", "Object", {"Out", "In", "IVariable", "Value", "IVariable Value"}},
        PortCase{"GetVariableFromActor", "Boolean", {"Out", "In", "IActor", "Key", "Variable"}},
        PortCase{"CastVariable", "Int32", {"Out", "In", "IVariable Boxed", "Casted Key", "Variable"}},
        PortCase{"OnIVariableChanged",
                 "Quaternion",
                 {"IVariable", "IVariable Value", "Start Listen", "Stop Listen", "Out Start Listen", "Out Stop Listen",
                  "Out Changed"}},
        PortCase{"GetFloatVariable", "", {"IVariableBlackboard", "Key", "Variable", "Value"}},
        PortCase{"SetBoolVariable",
                 "",
                 {"Out Set Value", "Out Set Variable", "Out Set Or Create", "Value Set", "Variable Set", "Set Value",
                  "Set Variable", "Set Or Create", "IVariableBlackboard", "Key", "Variable", "Value"}},
        PortCase{"GetGlobalBlackboard", "", {"Blackboard Key", "VariableBlackboard"}},
        PortCase{"GetGlobalVariableBlackboard", "", {"Key", "IVariableBlackboard"}},
        PortCase{"GetVariableBlackboard", "", {"Owner", "IVariableBlackboard"}},
        PortCase{"GetVariableBlackboardFromActor", "", {"Actor", "IVariableBlackboard"}},
        PortCase{"GetIVariableOwnerByComponent", "", {"Component", "IVariableOwner"}},
        PortCase{"GetIVariableOwnerBySceneObject", "", {"SceneObject", "IVariableOwner"}},
        PortCase{"EventSignalListenerNode", "", {"Invoked"}},
        PortCase{"SceneObjectEventSignalListenerNode", "", {"Invoked", "Arg1"}},
        PortCase{"RaiseEventSignalNode", "", {"Out", "In"}},
        PortCase{"RaisePanelCommandSignalNode", "", {"Arg1", "Out", "In"}},
        PortCase{"ClearEventSignalNode", "", {"Out", "In"}},
        PortCase{"TestEventNode", "", {"Out"}}),
    [](const auto& info) { return std::string(info.param.name) + info.param.type; });

} // namespace
} // namespace kestrun::graph_nodes_test
