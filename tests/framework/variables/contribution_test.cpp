// Contribution handlers, built into the numeric variables and on their own.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "framework/variables/core/numeric_variables.h"
#include "framework/variables/core/value_variables.h"

namespace kestrun {
namespace {

using engine::Vector3;
using Record = VariableDelegateResult<float>;

TEST(ContributionTest, TheBuiltInHandlerStartsFromTheHeldValue) {
    FloatVariable variable;
    variable.SetValue(10);
    EXPECT_EQ(variable.ContributionValue(), 10); // nothing made yet
    int writes = 0;
    // Attached after the first SetValue, so writes counts just what the contributions cause.
    variable.onVariableValueChanged() += Action<float>([&writes](float) { ++writes; });

    // The first part also makes the handler's "Default" part from the held 10, which gives 10 + 2
    // = 12. Setting "a" again replaces its part, so the sum is then 10 + 5 = 15 and not 17.
    variable.SetContribution("a", 2);
    EXPECT_EQ(variable.Value(), 12);
    EXPECT_EQ(variable.ContributionValue(), 12);
    EXPECT_EQ(variable.GetContribution("Default"), 10);
    variable.SetContribution("a", 5);
    EXPECT_EQ(variable.Value(), 15);
    variable.RemoveContribution("a");
    EXPECT_EQ(variable.Value(), 10);
    EXPECT_EQ(writes, 3);
    variable.RemoveContribution("a"); // no part: nothing is written
    EXPECT_EQ(writes, 3);
    EXPECT_FALSE(variable.ContainsContribution("a"));
    // An unknown name reads as 0, so ContainsContribution is needed to tell an absent part from
    // one that is zero.
    EXPECT_EQ(variable.GetContribution("a"), 0);
}

// The handler must renew its sum before it writes the variable. In the other order a listener
// would read the old 1 here, not 1 + 2 = 3.
TEST(ContributionTest, AListenerSeesTheSumAlreadyUpdated) {
    FloatVariable variable;
    variable.SetValue(1);
    float seen = -1;
    variable.onVariableValueChanged() += Action<float>([&](float) { seen = variable.ContributionValue(); });
    variable.SetContribution("a", 2);
    EXPECT_EQ(seen, 3);
}

// The delegated form records the change the call made to the variable,
// measured from its value before the call, and the sum moves by that much.
TEST(ContributionTest, ADelegatedPartIsTheChangeTheCallMade) {
    FloatVariable variable;
    variable.SetValue(10);
    variable.SetContributionDelegated("n", 2);
    EXPECT_EQ(variable.Value(), 12);
    EXPECT_EQ(variable.GetContribution("n"), 2);
    EXPECT_EQ(variable.ContributionValue(), 12);

    // The variable goes from 12 to 15, so the part becomes the difference 3, not the 5 passed in.
    // The sum is 10 + 3 = 13 while the variable holds 15, so the two may differ after a delegated
    // call.
    variable.SetContributionDelegated("n", 5);
    EXPECT_EQ(variable.Value(), 15);
    EXPECT_EQ(variable.GetContribution("n"), 3);
    EXPECT_EQ(variable.ContributionValue(), 13);

    // Writes 13 + 1 = 14 and so brings variable and sum together again, although the variable
    // drops by 1. Removing 3 and then 1 leads back to 10.
    variable.SetContribution("m", 1); // the ordinary form writes the sum
    EXPECT_EQ(variable.Value(), 14);
    variable.RemoveContribution("n");
    variable.RemoveContribution("m");
    EXPECT_EQ(variable.Value(), 10);
}

// One delegator with its expected outcome. The value serves for the variable and for the handler's
// sum, which agree after a first delegated part.
struct DelegatorCase {
    const char* name;
    void (*delegator)(Record&);
    float value;
    float part;
};

class DelegatedContributionTest : public testing::TestWithParam<DelegatorCase> {};

TEST_P(DelegatedContributionTest, RecordsWhatTheDelegatorsLetThrough) {
    FloatVariable variable;
    variable.SetValue(10);
    variable.RegisterChangeDelegator(Action<Record&>(GetParam().delegator));
    // Requests 10 + 5 = 15; what the delegator makes of this decides the part.
    variable.SetContributionDelegated("n", 5);
    EXPECT_EQ(variable.Value(), GetParam().value);
    EXPECT_EQ(variable.GetContribution("n"), GetParam().part);
    EXPECT_EQ(variable.ContributionValue(), GetParam().value);
}

// The clamp stores min(15, 11) = 11, so the part is 11 - 10 = 1. The veto leaves 10 and a part of
// 0. The case names become part of the test names, so they must be unique and limited to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Delegators, DelegatedContributionTest,
    testing::Values(DelegatorCase{"pass", [](Record&) {}, 15, 5},
                    DelegatorCase{"clamp", [](Record& r) { r.FinalValue = std::min(r.FinalValue, 11.0f); }, 11, 1},
                    DelegatorCase{"veto", [](Record& r) { r.ShouldChange = false; }, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContributionTest, IntegersSumLikeFloats) {
    IntVariable variable;
    variable.SetValue(10);
    variable.SetContribution("a", 2);
    variable.SetContributionDelegated("b", 3);
    EXPECT_EQ(variable.Value(), 15);
    EXPECT_EQ(variable.GetContribution("b"), 3);
    // From 10 + 2 + 3 = 15 the removed part takes away 2, and the delegated 3 stays.
    variable.RemoveContribution("a");
    EXPECT_EQ(variable.Value(), 13);
}

TEST(ContributionTest, VectorsSumPerComponentAndRefuseDelegation) {
    Vector3Variable variable;
    variable.SetValue({0, 0, 1});
    variable.SetContribution("a", {1, 0, 0});
    variable.SetContribution("b", {0, 2, 0});
    EXPECT_EQ(variable.Value(), Vector3(1, 2, 1));
    variable.RemoveContribution("a");
    EXPECT_EQ(variable.Value(), Vector3(0, 2, 1));

    // The capture has to exist before the call whose message it should catch.
    engine::LogCapture log;
    variable.SetContributionDelegated("c", {5, 5, 5});
    EXPECT_TRUE(log.Contains("Not implemented for Vector3!"));
    // The refusal is only logged, so a caller gets no error; value, parts and sum all stay as they
    // were.
    EXPECT_EQ(variable.Value(), Vector3(0, 2, 1));
    EXPECT_FALSE(variable.ContainsContribution("c"));
    EXPECT_EQ(variable.ContributionValue(), Vector3(0, 2, 1));
}

TEST(ContributionTest, OtherVariablesHaveNoHandler) {
    DoubleVariable variable;
    // Without a handler the amount is written as the value itself and no part is kept under the
    // name.
    variable.SetContribution("a", 4);
    EXPECT_EQ(variable.Value(), 4);
    EXPECT_FALSE(variable.ContainsContribution("a"));
}

TEST(ContributionTest, AHandlerOfABlackboardAddsTheBaseOnTopOfItsParts) {
    FloatContributionHandler handler;
    handler.SetContribution("x", 3); // not bound yet: kept, nothing written
    FloatVariable variable;
    variable.SetValue(10);
    handler.Variable = &variable;
    // "Default" is an ordinary name here and has to be set by hand. The sum becomes 3 + 10 = 13,
    // and with the variable bound it is written there.
    handler.SetContribution("Default", variable.Value());
    EXPECT_EQ(handler.ContributionValue(), 13);
    EXPECT_EQ(variable.Value(), 13);
    EXPECT_EQ(handler.Contribution().size(), 2u);
    // Parts keep the order in which they were added, so "x" stays ahead of "Default".
    EXPECT_EQ(handler.Contribution().EntryAt(0).first, "x");
}

TEST(ContributionTest, ALockedVariableKeepsItsValueWhileTheHandlerKeepsThePart) {
    FloatVariable variable;
    variable.SetValue(10);
    variable.SetContribution("a", 1);
    variable.SetIsLocked(true);
    variable.SetContribution("b", 4);
    // The write of 11 + 4 = 15 is held off by the lock, but the handler has already counted the
    // part, so its sum runs ahead of the variable.
    EXPECT_EQ(variable.Value(), 11);
    EXPECT_EQ(variable.ContributionValue(), 15);
}

} // namespace
} // namespace kestrun
