// The small states and the blackboard equalizer: which pairs each mode
// binds, whose value wins, and that a bound framework variable reaches
// the graph.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/blackboards/core/weave_blackboard.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/glue/blackboard_equalizer_state.h"
#include "game/level_flow/glue/glue_states.h"

namespace game {
namespace {

// ID and name are set to the same text, so a key can be matched with the plain strings the tests
// use, as in GraphValue("other") or the quoted name looked for in the log.
kestrun::intCVK* IntKey(const std::string& id) {
    auto* key = engine::DataAsset::Create<kestrun::intCVK>();
    key->SetOwnID(id);
    key->SetName(id);
    return key;
}

// Two rounds show that the raise belongs to each enter and not only to the first. The state is
// finished at once, and it is exited before it is entered again.
TEST(GlueStatesTest, SendEventSignalStateRaisesOnEveryEnterAndFinishes) {
    auto* signal = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    int raised = 0;
    signal->Register(kestrun::Action<>([&raised] { ++raised; }));
    auto* state = engine::SceneObject::Create("Send")->AddComponent<SendEventSignalState>();
    state->EventSignal = signal;
    for (int enter = 1; enter <= 2; ++enter) {
        state->CheckoutEnter(nullptr);
        EXPECT_EQ(raised, enter);
        EXPECT_TRUE(state->IsFinished());
        state->CheckoutExit();
    }
}

TEST(GlueStatesTest, OnEnterSetIntToIntCopiesInItsBlackboard) {
    auto* board = engine::SceneObject::Create("Board")->AddComponent<kestrun::VariableBlackboard>();
    kestrun::intCVK* from = IntKey("Loaded");
    kestrun::intCVK* to = IntKey("Shown");
    board->SetValueOrCreateNewAndSet(*from, engine::Boxed::Of(4));
    board->SetValueOrCreateNewAndSet(*to, engine::Boxed::Of(0));
    auto* state = engine::SceneObject::Create("Copy")->AddComponent<OnEnterSetIntToInt>();
    // The state is entered without an actor, so it is given its blackboard explicitly. Source and
    // target start as 4 and 0, so a 4 in the target can only come from the copy.
    state->UseSpecificBlackboard(board);
    state->_from.Key = from;
    state->_to.Key = to;
    state->CheckoutEnter(nullptr);
    EXPECT_EQ(board->GetBoxed(*to)->BoxedValue().Unbox<int>(), 4);
    EXPECT_TRUE(state->IsFinished());
}

// The start values tell the sides apart. fromFramework is 20 in the graph and 2 in the framework,
// so reading it afterwards shows whose value won. fromGraph exists only in the graph and other
// only in the framework, so finding them across shows that a binding created them.
struct EqualizerWorld {
    kestrun::WeaveBlackboard* graph = engine::SceneObject::Create("Graph")->AddComponent<kestrun::WeaveBlackboard>();
    kestrun::VariableBlackboard* framework =
        engine::SceneObject::Create("Framework")->AddComponent<kestrun::VariableBlackboard>();
    kestrun::intCVK* fromGraph = IntKey("fromGraph");
    kestrun::intCVK* fromFramework = IntKey("fromFramework");
    kestrun::intCVK* other = IntKey("other");
    BlackboardEqualizerState* state = engine::SceneObject::Create("Equalizer")->AddComponent<BlackboardEqualizerState>();

    EqualizerWorld() {
        graph->SetValueOrCreateNewAndSet(*fromGraph, engine::Boxed::Of(1));
        graph->SetValueOrCreateNewAndSet(*fromFramework, engine::Boxed::Of(20));
        framework->SetValueOrCreateNewAndSet(*fromFramework, engine::Boxed::Of(2));
        framework->SetValueOrCreateNewAndSet(*other, engine::Boxed::Of(3));
        state->_weaveBlackboard = graph;
        state->kestrunBlackboard_ = framework;
    }
    // Returns -1 for a variable that is not there. No variable in these tests holds -1, so it
    // cannot be mistaken for a value.
    int GraphValue(const std::string& name) {
        auto variable = graph->GetBoxed(name);
        return variable ? variable->BoxedValue().Unbox<int>() : -1;
    }
    // The key is checked first, so a missing variable gives -1 as on the graph side and is not
    // dereferenced.
    int FrameworkValue(kestrun::intCVK* key) {
        return framework->HasKey(*key, false) ? framework->GetBoxed(*key)->BoxedValue().Unbox<int>() : -1;
    }
};

struct Equalizer : ::testing::Test, EqualizerWorld {};

TEST_F(Equalizer, TheBindingTable) {
    struct Case {
        const char* name;
        bool toFramework;  // fromGraph listed graph -> framework
        bool all;          // _allVariablesFromKestrun
        bool listed;       // fromFramework listed framework -> graph
        int framework_fromGraph, graph_fromFramework, graph_other;
    };
    // The three numbers are what is read after entering, with -1 for absent. In the first row the
    // framework gains fromGraph as 1 while the graph keeps its own 20. In the second the
    // framework's 2 replaces the 20, but other is not listed and stays out. With all taken, other
    // arrives as 3 as well, and the last row shows that the two directions do not disturb each
    // other.
    for (Case c : {Case{"graph to framework only", true, false, false, 1, 20, -1},
                   Case{"the listed framework key", false, false, true, -1, 2, -1},
                   Case{"all from the framework, the list ignored", false, true, true, -1, 2, 3},
                   Case{"both directions", true, true, false, 1, 2, 3}}) {
        EqualizerWorld fresh;
        // Both lists are emptied first, so a row holds only the bindings it asks for.
        fresh.state->_equalizedFromWeaveToKestrun.clear();
        fresh.state->_equalizedFromKestrunToWeave.clear();
        if (c.toFramework) fresh.state->_equalizedFromWeaveToKestrun.push_back(fresh.fromGraph);
        if (c.listed) fresh.state->_equalizedFromKestrunToWeave.push_back(fresh.fromFramework);
        // A listed key the framework lacks would be logged if the list were used.
        if (c.listed && c.all) fresh.state->_equalizedFromKestrunToWeave.push_back(IntKey("absent"));
        fresh.state->_allVariablesFromKestrun = c.all;
        engine::LogCapture log;
        fresh.state->CheckoutEnter(nullptr);
        // For the row with both list and all, this also shows that the list is skipped, since its
        // absent key would otherwise log an error.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << c.name;
        EXPECT_EQ(fresh.FrameworkValue(fresh.fromGraph), c.framework_fromGraph) << c.name;
        EXPECT_EQ(fresh.GraphValue("fromFramework"), c.graph_fromFramework) << c.name;
        EXPECT_EQ(fresh.GraphValue("other"), c.graph_other) << c.name;
    }
}

TEST_F(Equalizer, ABoundFrameworkVariableReachesTheGraph) {
    state->_equalizedFromKestrunToWeave = {fromFramework};
    state->CheckoutEnter(nullptr);
    // The write comes after entering, so the 9 can reach the graph only through a lasting binding.
    // A single copy on enter would leave the graph at 2.
    framework->Get(*fromFramework, false)->SetValue(9);
    EXPECT_EQ(GraphValue("fromFramework"), 9);
}

// The binding runs framework to graph only: a graph write stays in the graph.
TEST_F(Equalizer, AGraphWriteDoesNotReachTheFramework) {
    state->_equalizedFromKestrunToWeave = {fromFramework};
    state->CheckoutEnter(nullptr);
    // The graph takes the 7 while the framework stays at the 2 it started with. A binding that
    // also ran backwards would make both read 7.
    graph->Get(*fromFramework, false)->SetValue(7);
    EXPECT_EQ(GraphValue("fromFramework"), 7);
    EXPECT_EQ(FrameworkValue(fromFramework), 2);
}

TEST_F(Equalizer, AMissingVariableIsLoggedAndTheOthersAreStillBound) {
    kestrun::intCVK* missing = IntKey("missing");
    // The missing key comes first in both lists, so stopping at the first failure would leave the
    // later keys unbound. One error per list gives the 2 counted below, and the values 1 and 2
    // show that the remaining pairs were still bound.
    state->_equalizedFromWeaveToKestrun = {missing, fromGraph};
    state->_equalizedFromKestrunToWeave = {missing, fromFramework};
    engine::LogCapture log;
    state->CheckoutEnter(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.ContainsSubstring("\"missing\""));
    EXPECT_EQ(FrameworkValue(fromGraph), 1);
    EXPECT_EQ(GraphValue("fromFramework"), 2);
}

} // namespace
} // namespace game
