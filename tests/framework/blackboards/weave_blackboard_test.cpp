// The graph blackboard behind the framework's blackboard interface: the
// twenty operations as one table of cases, the importer passing it by, and
// a flow graph writing a framework variable through it.

#include <gtest/gtest.h>

#include <functional>

#include "blackboard_test_support.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/graph/graph.h"
#include "engine/graph/flow_node.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_owner.h"
#include "engine/graph/node_class_registry.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard_importer.h"
#include "framework/blackboards/core/weave_blackboard.h"
#include "framework/variables/core/weave_variable.h"
#include "test_setup.h"

namespace kestrun {
namespace {

using engine::Boxed;
using engine::LogCapture;
using engine::LogLevel;
using engine::TypeOf;
using test_support::Holding;
using test_support::MakeKey;

// "In" -> writes its "Value" into the framework variable "score" of its
// graph's blackboard, through the framework's interface -> "Out".
class SetScoreNode : public engine::FlowNode {
public:
    void RegisterPorts() override {
        // The handler is bound as a template argument; the two ports stored here are what In uses
        // later, so registration has to come before any flow.
        AddFlowInput<&SetScoreNode::In>("In");
        value_ = AddValueInput<int>("Value");
        out_ = AddFlowOutput("Out");
    }
    static void Describe(engine::TypeBuilder<SetScoreNode>& t) { t.Base<engine::FlowNode>(); }

private:
    void In(engine::Flow& flow) {
        // A cross-cast from the graph's blackboard type to the framework's interface. The node
        // needs a graph whose blackboard implements both and already holds an int variable named
        // score.
        auto* framework = dynamic_cast<IVariableBlackboard*>(blackboard());
        framework->Get<int>(std::string("score"))->SetValue(value_.Value());
        // The flow goes on after the write, so nodes further along read the new value.
        out_.Call(flow);
    }
    engine::ValueInput<int> value_;
    engine::FlowOutput out_;
};

// Outputs "Board" (its own graph blackboard) and takes "Blackboard" (the interface).
class BoardPortsNode : public engine::FlowNode {
public:
    void RegisterPorts() override {
        // The output is a function that looks up the blackboard when it is called, not a value
        // fixed at registration.
        AddValueOutput<engine::Ref<WeaveBlackboard>>("Board", [this] {
            return engine::Ref<WeaveBlackboard>(dynamic_cast<WeaveBlackboard*>(blackboard()));
        });
        // The input is typed by the interface and the output above by the concrete class, so
        // connecting them needs a conversion between the two reference kinds.
        input = AddValueInput<engine::InterfaceRef<IVariableBlackboard>>("Blackboard");
    }
    engine::ValueInput<engine::InterfaceRef<IVariableBlackboard>> input;
    static void Describe(engine::TypeBuilder<BoardPortsNode>& t) { t.Base<engine::FlowNode>(); }
};

// The names must match the class fields in the graph texts further down, which create these nodes
// by name.
const test::Setup setup([] {
    engine::NodeClassRegistry::Register<SetScoreNode>("SetScore");
    engine::NodeClassRegistry::Register<BoardPortsNode>("BoardPorts");
});

class WeaveBlackboardTest : public ::testing::Test {
public: // the table of cases reaches in

    // The declaration order matters: board is built from object, so object has to come first.
    engine::SceneObject* object = engine::SceneObject::Create("Graph Board");
    WeaveBlackboard* board = object->AddComponent<WeaveBlackboard>();
    intCVK* score = MakeKey<intCVK>("score");
    // Has the same ID as score but another value type, to check that a lookup by name with the
    // wrong type gives nothing.
    floatCVK* scoreAsFloat = MakeKey<floatCVK>("score");
    intCVK* lives = MakeKey<intCVK>("lives");
    // The cases call through this reference so that they exercise the framework's interface and
    // not the methods of the concrete class.
    IVariableBlackboard& bb() { return *board; }
    // Reads from the graph's side, so writes made through the framework's interface are checked
    // from the other end. It needs a score variable to be present.
    int ScoreValue() { return board->FindVariable<int>("score")->Read(); }
};

struct SlotCase {
    // More than a label: a text containing "refuse" also exempts the case from the check that
    // nothing was logged.
    const char* what;
    std::function<void(WeaveBlackboardTest&, LogCapture&)> run;
};

// Each case starts from a board holding "score" = 5 (an int variable).
const std::vector<SlotCase> kSlotCases = {
    {"0 BlackboardType", [](auto& t, auto&) { EXPECT_EQ(t.bb().BlackboardType(), BBType::Weave); }},
    {"1 CreateAdd(key) adds the key's name and type; a present name is kept",
     [](auto& t, auto&) {
         t.bb().CreateAdd(*t.lives);
         // The template keyword is needed because t has a deduced type inside these generic
         // lambdas. A failed ASSERT leaves only the lambda, and the table goes on with the next
         // case.
         ASSERT_NE(t.board->template FindVariable<int>("lives"), nullptr);
         EXPECT_EQ(t.board->template FindVariable<int>("lives")->Read(), 0);
         // score is already present with 5, so a second add must neither reset it to 0 nor make
         // another variable.
         t.bb().CreateAdd(*t.score);
         EXPECT_EQ(t.ScoreValue(), 5);
     }},
    {"2 CreateAdd(id, type, default)",
     [](auto& t, auto&) {
         t.bb().CreateAdd("speed", TypeOf<float>(), Boxed::Of(2.5f));
         EXPECT_EQ(t.board->template FindVariable<float>("speed")->Read(), 2.5f);
     }},
    {"3 SetValueOrCreateNewAndSet(id, type, value): hit sets, miss creates",
     [](auto& t, auto&) {
         t.bb().SetValueOrCreateNewAndSet("score", TypeOf<int>(), Boxed::Of(6));
         t.bb().SetValueOrCreateNewAndSet("title", TypeOf<std::string>(), Boxed::Of(std::string("Hi")));
         EXPECT_EQ(t.ScoreValue(), 6);
         EXPECT_EQ(t.board->template FindVariable<std::string>("title")->Read(), "Hi");
     }},
    {"3 a found variable of another value type refuses the value in its setter",
     [](auto& t, auto& log) {
         // The name alone decides that this is a hit: the float value is not stored in a second
         // variable beside the int one, hence the size of 1, and score keeps its 5.
         t.bb().SetValueOrCreateNewAndSet("score", TypeOf<float>(), Boxed::Of(1.5f));
         EXPECT_EQ(t.ScoreValue(), 5);
         EXPECT_EQ(log.Count(LogLevel::Error), 1u);
         EXPECT_EQ(t.board->variables().size(), 1u);
     }},
    {"4 SetValueOrCreateNewAndSet(key, variable) copies the value in",
     [](auto& t, auto&) {
         auto given = Holding(3);
         t.bb().SetValueOrCreateNewAndSet(*t.lives, given);
         given->SetValue(9); // the copy does not follow
         EXPECT_EQ(t.board->template FindVariable<int>("lives")->Read(), 3);
         EXPECT_NE(t.bb().GetBoxed(*t.lives).get(), given.get());
         // given holds 9 by now, so score becomes 9 while lives keeps the 3 copied earlier.
         t.bb().SetValueOrCreateNewAndSet(*t.score, given);
         EXPECT_EQ(t.ScoreValue(), 9);
     }},
    {"5 SetValueOrCreateNewAndSet(key, value)",
     [](auto& t, auto&) {
         t.bb().SetValueOrCreateNewAndSet(*t.score, Boxed::Of(7));
         t.bb().SetValueOrCreateNewAndSet(*t.lives, Boxed::Of(2));
         EXPECT_EQ(t.ScoreValue(), 7);
         EXPECT_EQ(t.board->template FindVariable<int>("lives")->Read(), 2);
     }},
    {"6 Get<T>(key, true): the graph variable as IVariable<T>; a miss adds nothing",
     [](auto& t, auto&) {
         const auto& found = t.bb().Get(*t.score, true);
         ASSERT_NE(found, nullptr);
         // Writing through the returned variable changes what the graph reads, so the result is
         // the live variable and not a snapshot.
         found->SetValue(11);
         EXPECT_EQ(t.ScoreValue(), 11);
         EXPECT_EQ(t.bb().Get(*t.lives, true), nullptr);
         EXPECT_EQ(t.board->FindVariable("lives"), nullptr);
         EXPECT_EQ(t.bb().Get(*t.scoreAsFloat, false), nullptr); // another value type
     }},
    {"7 Get<T>(id)",
     [](auto& t, auto&) {
         EXPECT_EQ(t.bb().template Get<int>(std::string("score"))->Value(), 5);
         EXPECT_EQ(t.bb().template Get<int>(std::string("lives")), nullptr);
         EXPECT_EQ(t.bb().template Get<float>(std::string("score")), nullptr);
     }},
    {"8 GetBoxed(key)",
     [](auto& t, auto&) {
         EXPECT_EQ(t.bb().GetBoxed(*t.score)->BoxedValue().template Unbox<int>(), 5);
         EXPECT_EQ(t.bb().GetBoxed(*t.lives), nullptr);
     }},
    {"9 GetBoxed(id)",
     [](auto& t, auto&) {
         EXPECT_NE(t.bb().GetBoxed(std::string("score")), nullptr);
         EXPECT_EQ(t.bb().GetBoxed(std::string("lives")), nullptr);
     }},
    {"10 StringKeyDictionary: a new map by name",
     [](auto& t, auto&) {
         auto map = t.bb().StringKeyDictionary();
         ASSERT_EQ(map.size(), 1u);
         EXPECT_EQ(map.begin()->first, "score");
         // Adding to the returned map must not reach the board, which still reports one variable
         // on the next call.
         map.Insert("other", nullptr);
         EXPECT_EQ(t.bb().StringKeyDictionary().size(), 1u);
     }},
    {"11 Variables: a new list",
     [](auto& t, auto&) {
         auto list = t.bb().Variables();
         ASSERT_EQ(list.size(), 1u);
         // The list is new but its elements are not: it holds the same variable object that a
         // lookup by key returns.
         EXPECT_EQ(list[0].get(), t.bb().GetBoxed(*t.score).get());
     }},
    {"12 VariablePseudos: name and value type",
     [](auto& t, auto&) {
         auto pseudos = t.bb().VariablePseudos();
         ASSERT_EQ(pseudos.size(), 1u);
         EXPECT_EQ(pseudos[0].VariableID(), "score");
         // Types are compared by address, which relies on there being one type object per type.
         EXPECT_EQ(pseudos[0].ValueType(), &TypeOf<int>());
     }},
    {"13 Name: the scene object's name", [](auto& t, auto&) { EXPECT_EQ(t.bb().Name(), "Graph Board"); }},
    {"14 HasKey ignores withFinders",
     [](auto& t, auto&) {
         // A hit and a miss are both tried with either flag value, so an effect of the flag would
         // show in one of the four results.
         EXPECT_TRUE(t.bb().HasKey(*t.score, true));
         EXPECT_TRUE(t.bb().HasKey(*t.score, false));
         EXPECT_FALSE(t.bb().HasKey(*t.lives, true));
         EXPECT_FALSE(t.bb().HasKey(*t.lives, false));
     }},
    {"15 SaveBlackboardToFile is refused",
     [](auto& t, auto& log) {
         t.bb().SaveBlackboardToFile();
         EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{"Must be global"}));
     }},
    {"16 LoadBlackboardFromFile is refused",
     [](auto& t, auto& log) {
         // The value is moved from 5 to 8 first, so a load that put back some other state would be
         // visible.
         t.board->template FindVariable<int>("score")->Write(8);
         t.bb().LoadBlackboardFromFile();
         EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{"Must be global"}));
         EXPECT_EQ(t.ScoreValue(), 8);
     }},
    {"17 OverrideBlackboard is refused; the target is unchanged",
     [](auto& t, auto& log) {
         auto* target = test_support::MakeBoard("Target");
         t.bb().OverrideBlackboard(*target);
         EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"NOT IMPLEMENTED!"}));
         // The source holds score while the target starts empty, so even a partial copy would show
         // here.
         EXPECT_TRUE(target->Variables().empty());
     }},
    {"18 Remove drops the named graph variable",
     [](auto& t, auto&) {
         t.bb().Remove(*t.score);
         EXPECT_EQ(t.board->FindVariable("score"), nullptr);
         EXPECT_EQ(t.bb().Get(*t.score, false), nullptr);
         t.bb().Remove(*t.lives); // a miss is harmless
     }},
    {"19 ReplaceOrCreateAdd is refused",
     [](auto& t, auto& log) {
         // The shared pointer is kept from before the call so that replacing the variable with
         // another one could be detected.
         auto before = t.bb().GetBoxed(*t.score);
         t.bb().ReplaceOrCreateAdd(*t.score, Holding(1));
         // One call targets a present key and one an absent key; both are turned down, which
         // accounts for the two equal messages.
         t.bb().ReplaceOrCreateAdd(*t.lives, Holding(1));
         EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{"Not Allowed for now...", "Not Allowed for now..."}));
         EXPECT_EQ(t.bb().GetBoxed(*t.score).get(), before.get());
         EXPECT_EQ(t.ScoreValue(), 5);
         EXPECT_FALSE(t.bb().HasKey(*t.lives, false));
     }},
};

TEST_F(WeaveBlackboardTest, EachSlotDoesWhatTheGraphBlackboardDoes) {
    for (const SlotCase& c : kSlotCases) {
        SCOPED_TRACE(c.what);
        // Iterates over a copy of the list, because RemoveVariable changes the board's own
        // container while the loop is running. The cases share one board, so this clears what the
        // previous case left behind.
        for (const auto& variable : std::vector(board->variables())) board->RemoveVariable(variable->graphName());
        board->AddVariable("score", TypeOf<int>());
        board->FindVariable<int>("score")->Write(5);
        // The capture starts after the board is reset, so it holds just the lines the case itself
        // causes.
        LogCapture log;
        c.run(*this, log);
        // The search text matches both "refuses" and "is refused". A new case that is expected to
        // log must contain it, or the silence check below fails.
        if (std::string(c.what).find("refuse") == std::string::npos) {
            EXPECT_TRUE(log.Lines().empty()); // misses are silent
        }
    }
}

TEST_F(WeaveBlackboardTest, AnEmptyBoardAnswersNewEmptyContainers) {
    EXPECT_TRUE(bb().StringKeyDictionary().empty());
    EXPECT_TRUE(bb().Variables().empty());
    EXPECT_TRUE(bb().VariablePseudos().empty());
}

TEST_F(WeaveBlackboardTest, TheImporterPassesAGraphBlackboardBy) {
    // This and the next lines meet the conditions for an import: the key names Source as
    // importable, and a blackboard registered globally under that ID holds score with 10.
    score->SetImportableBlackboardIDs({"Source"});
    auto* source = test_support::MakeBoard("Source", [&](test_support::ListedBlackboard& b) { b.Add(*score, Holding(10)); });
    auto* sourceKey = engine::DataAsset::Create<BlackboardKey>();
    sourceKey->SetVariableConfigKeyID("Source");
    GlobalBlackboardKeeper::Add(sourceKey, source);
    board->AddVariable("score", TypeOf<int>());
    // Kept for comparing identity afterwards, since an import could replace the variable as well
    // as its value.
    auto before = bb().GetBoxed(*score);

    auto* importer = engine::SceneObject::Create("Importer")->AddComponent<VariableBlackboardImporter>();
    importer->SetVariableBlackboard(board);
    LogCapture log;
    importer->ImportVariables();
    EXPECT_EQ(bb().GetBoxed(*score).get(), before.get());
    // The graph variable was added without a value and reads 0; an import would have made it 10.
    EXPECT_EQ(ScoreValue(), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WeaveBlackboardTest, GraphVariablesAnswerTheFrameworkVariableInterfaces) {
    bb().CreateAdd(*score);
    // The cast succeeds only if the object behind the framework's interface is the graph variable
    // for int, not a wrapper of another type.
    auto variable = std::dynamic_pointer_cast<WeaveVariable<int>>(bb().GetBoxed(*score));
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(&variable->ValueType(), &TypeOf<int>());
}

// The sequence has two outputs. Output 0 enters the branch, whose condition is false, so low
// writes 3; output 1 then reaches last, which writes 4. The node high would write 30 and must not
// run. score itself starts at 1.
constexpr const char* kScoreGraph = R"({
  "variables": [{"name": "score", "type": "Int32", "value": 1}],
  "nodes": [{"id": "start", "class": "OnStart"},
            {"id": "seq", "class": "Sequence", "fields": {"count": 2}},
            {"id": "branch", "class": "Branch", "constants": {"Condition": false}},
            {"id": "low", "class": "SetScore", "constants": {"Value": 3}},
            {"id": "high", "class": "SetScore", "constants": {"Value": 30}},
            {"id": "last", "class": "SetScore", "constants": {"Value": 4}}],
  "connections": [{"from": "start", "output": "Out", "to": "seq", "input": "In"},
                  {"from": "seq", "output": "0", "to": "branch", "input": "In"},
                  {"from": "branch", "output": "True", "to": "high", "input": "In"},
                  {"from": "branch", "output": "False", "to": "low", "input": "In"},
                  {"from": "seq", "output": "1", "to": "last", "input": "In"}]})";

TEST_F(WeaveBlackboardTest, AFlowGraphWritesAFrameworkVariableThroughTheAdapter) {
    auto* owner = object->AddComponent<engine::GraphOwner>();
    owner->SetGraphAsset(engine::GraphAsset::Parse(kScoreGraph, "score.graph.json"));
    // The variable is looked up only after this call, because it comes from the graph text with
    // its starting value 1.
    owner->Initialize();
    std::vector<int> heard;
    const auto& framework = bb().Get(*score, false);
    ASSERT_NE(framework, nullptr);
    EXPECT_EQ(framework->Value(), 1);
    // Subscribed before the graph starts, so both writes are heard, while the starting value 1 is
    // not part of the list.
    framework->onVariableValueChanged() += Action<int>([&heard](int v) { heard.push_back(v); });
    // The results are checked right after this call, so the whole chain of nodes has to run within
    // it.
    owner->StartGraph();
    EXPECT_EQ(heard, (std::vector<int>{3, 4})); // the false branch, then the sequence's second output
    EXPECT_EQ(framework->Value(), 4);
}

TEST_F(WeaveBlackboardTest, AGraphBlackboardOutputFeedsABlackboardInterfaceInput) {
    auto* owner = object->AddComponent<engine::GraphOwner>();
    owner->SetGraphAsset(engine::GraphAsset::Parse(R"({"nodes": [{"id": "a", "class": "BoardPorts"}, {"id": "b", "class": "BoardPorts"}],
      "connections": [{"from": "a", "output": "Board", "to": "b", "input": "Blackboard"}]})", "ports.graph.json"));
    // Captures from before the graph is set up, so a complaint about the connection between the
    // two port types would be caught.
    LogCapture log;
    owner->Initialize();
    EXPECT_TRUE(log.Lines().empty());
    // The cast is unchecked and relies on the graph text giving node b the BoardPorts class.
    auto& node = static_cast<BoardPortsNode&>(*owner->graph()->FindNode("b"));
    // Reading the input on b pulls the output of a. Both nodes belong to one graph, so the result
    // is the fixture's own board, seen through its interface.
    EXPECT_EQ(node.input.Value().get(), static_cast<IVariableBlackboard*>(board));
}

} // namespace
} // namespace kestrun
