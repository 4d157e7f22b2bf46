// Graph variables seen as framework variables: delegation, events through
// the graph notification, the lock without effect, refused contributions
// and the one-way mirror.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "framework/variables/core/typed_variable.h"
#include "framework/variables/core/weave_variable.h"

namespace kestrun {
namespace {

using Record = VariableDelegateResult<int>;

// The handler holds a pointer to this log, so the log must stay where it was built until the
// variable's last tagged set. A set from 3 to 5 tagged t adds "t 3->5".
struct TaggedLog {
    explicit TaggedLog(IVariable<int>& variable) {
        variable.onTaggedVariableChange() += Action<IVariable<int>*, std::string, int, int>(
            [this](IVariable<int>*, std::string tag, int old, int requested) {
                lines.push_back(tag + " " + std::to_string(old) + "->" + std::to_string(requested));
            });
    }
    std::vector<std::string> lines;
};

TEST(WeaveVariableTest, ATaggedDelegatedSetStoresAndTellsWithoutEqualization) {
    WeaveVariable<int> graph("score", 3);
    CustomVariable<int> framework;
    framework.SetCanSendEqualizeEvents(true);
    graph.SetCanSendEqualizeEvents(true);
    framework.RegisterToWeave(&graph); // graph's weave callback writes framework
    TaggedLog log(graph);

    graph.SetValueDelegated(5, true, true, "t");
    EXPECT_EQ(graph.Value(), 5);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"t 3->5"}));
    // Equalization is allowed on both sides and the pair is registered, yet the delegated 5 stays
    // in the graph: framework still holds its default 0.
    EXPECT_EQ(framework.Value(), 0);
}

// One row of the table: stored is the value expected after a variable at 3 is asked to become 5,
// and tagged is how many log lines that request leaves. The delegator is a plain function pointer,
// so the table's lambdas cannot capture.
struct DelegatorCase {
    const char* name;
    void (*delegator)(Record&);
    int stored;
    size_t tagged;
};

class WeaveDelegationTest : public testing::TestWithParam<DelegatorCase> {};

TEST_P(WeaveDelegationTest, DelegatorsDecideWhatIsStored) {
    WeaveVariable<int> graph("score", 3);
    graph.RegisterChangeDelegator(Action<Record&>(GetParam().delegator));
    TaggedLog log(graph);
    graph.SetValueDelegated(5, false, true, "t");
    EXPECT_EQ(graph.Value(), GetParam().stored);
    EXPECT_EQ(log.lines.size(), GetParam().tagged);
}

// A veto keeps the 3 and tells nobody; a rewrite stores 4 instead of the requested 5 and still
// tells once. The last lambda makes each name the test's suffix, so names must be unique and valid
// in a test name.
INSTANTIATE_TEST_SUITE_P(Delegators, WeaveDelegationTest,
                         testing::Values(DelegatorCase{"untouched", [](Record&) {}, 5, 1},
                                         DelegatorCase{"veto", [](Record& r) { r.ShouldChange = false; }, 3, 0},
                                         DelegatorCase{"rewrite", [](Record& r) { r.FinalValue = 4; }, 4, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WeaveVariableTest, AllMustBeDelegatedRoutesTheOrdinarySet) {
    WeaveVariable<int> graph;
    graph.RegisterChangeDelegator(Action<Record&>([](Record& r) { r.FinalValue = r.NewValue * 2; }));
    graph.SetValue(2);
    EXPECT_EQ(graph.Value(), 2);
    // The doubling delegator was registered from the start, yet the plain set above stored 2 as
    // given. With this on, the same call goes through the delegator and stores 2 * 2 = 4.
    graph.SetAllMustBeDelegated(true);
    graph.SetValue(2);
    EXPECT_EQ(graph.Value(), 4);
}

TEST(WeaveVariableTest, FrameworkListenersHearEveryRealChangeThroughTheGraph) {
    WeaveVariable<int> graph;
    int changed = 0;
    std::vector<int> values;
    graph.onVariableChanged() += Action<IVariable<>*>([&changed](IVariable<>*) { ++changed; });
    graph.SetValue(1);
    graph.SetValue(1);
    graph.SetBoxedValue(engine::Boxed::Of(2));
    graph.Write(3); // a graph node's write
    // Of the four writes, the repeated 1 changes nothing and is not counted; the first 1, the
    // boxed 2 and the graph's 3 are.
    EXPECT_EQ(changed, 3);

    graph.onVariableValueChanged() += Action<int>([&values](int v) { values.push_back(v); });
    graph.SetNonTraced(9); // silent
    graph.SetValue(4);
    EXPECT_EQ(values, (std::vector<int>{4}));
    // The silent 9 reached neither listener, so only the 4 raises the count from 3.
    EXPECT_EQ(changed, 4);
}

TEST(WeaveVariableTest, AWriteNobodyListensToStillReachesTheBoundSetter) {
    WeaveVariable<int> graph;
    int property = 0;
    int setterCalls = 0;
    graph.BindProperty([&] { return property; }, [&](const int& v) {
        property = v;
        ++setterCalls;
    });
    // The property already holds 0 and no event has been asked for, yet the setter runs.
    graph.SetValue(0);
    EXPECT_EQ(setterCalls, 1);
    // Fetching the event is enough; no handler is added to it.
    graph.onVariableValueChanged(); // hooking makes an unchanged write silent
    graph.SetValue(0);
    EXPECT_EQ(setterCalls, 1);
}

TEST(WeaveVariableTest, TheLockIsAnnouncedButHasNoEffect) {
    WeaveVariable<int> graph;
    int lockEvents = 0;
    graph.onVariableLockChanged() += Action<IVariable<>*>([&lockEvents](IVariable<>*) { ++lockEvents; });
    graph.SetIsLocked(true);
    graph.SetIsLocked(true);
    graph.SetValue(7);
    EXPECT_EQ(graph.Value(), 7);
    EXPECT_TRUE(graph.IsLocked());
    // Only the step from unlocked to locked is told; repeating true adds nothing.
    EXPECT_EQ(lockEvents, 1);
}

TEST(WeaveVariableTest, ContributionsAndImportAreRefused) {
    WeaveVariable<int> graph("g", 4);
    engine::LogCapture log;
    EXPECT_EQ(graph.ContributionValue(), 4);
    EXPECT_EQ(graph.GetContribution("a"), 4);
    EXPECT_FALSE(graph.ContainsContribution("a"));
    graph.SetContribution("a", 1);
    graph.SetContributionDelegated("a", 1);
    graph.RemoveContribution("a");
    EXPECT_EQ(graph.Value(), 4);
    // Six contribution calls, six errors. The two value reads fall back to the variable's own 4,
    // and the writes of 1 leave it alone.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 6u);
    EXPECT_TRUE(log.Contains("Contribution Not supported directly for Weave variables, use handler manually."));

    graph.SetImportFromGlobalBlackboard(true);
    EXPECT_TRUE(log.Contains("NotSupported"));
    EXPECT_FALSE(graph.ImportFromGlobalBlackboard());
    EXPECT_FALSE(graph.IsCustomVariable());
    EXPECT_TRUE(CustomVariable<int>().IsCustomVariable());
}

TEST(WeaveVariableTest, MirroringRunsFromTheFrameworkToTheGraphOnly) {
    CustomVariable<int> framework;
    WeaveVariable<int> graph;
    framework.SetCanSendEqualizeEvents(true);
    graph.SetCanSendEqualizeEvents(true);
    framework.RegisterToWeave(&graph);
    graph.RegisterToKestrun(&framework);
    int heard = 0;
    graph.onVariableValueChanged() += Action<int>([&heard](int) { ++heard; });

    framework.SetValue(9);
    EXPECT_EQ(graph.Value(), 9);
    EXPECT_EQ(heard, 1);
    // The pair is registered in both directions, but a graph's write still does not travel back.
    graph.Write(2); // from a graph
    EXPECT_EQ(framework.Value(), 9);
}

TEST(WeaveVariableTest, BoxedWritesAndMirrorsRefuseOtherTypes) {
    WeaveVariable<int> graph;
    EXPECT_THROW(graph.SetBoxedValue(engine::Boxed::Null(engine::TypeOf<int>())), engine::NullReferenceError);
    // No numeric conversion is tried, even though 1.0f would fit an int exactly.
    EXPECT_THROW(graph.SetBoxedValue(engine::Boxed::Of(1.0f)), engine::InvalidCastError);
    CustomVariable<float> other;
    // The mismatch shows at registration, before a value is mirrored.
    EXPECT_THROW(graph.RegisterToWeave(&other), engine::InvalidCastError);
    EXPECT_EQ(graph.VariableType().fullName, "WeaveVariable<Int32>");
}

} // namespace
} // namespace kestrun
