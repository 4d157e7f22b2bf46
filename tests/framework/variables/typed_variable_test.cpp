// The typed variable: events and their order, the change test, the lock,
// boxed writes, equalization and contributions as seen from the variable.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/diagnostics/errors.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/variables/core/typed_variable.h"

namespace kestrun {
namespace {

using engine::Boxed;

// Writes down every event of one variable, in the order they come.
template <class T>
struct EventLog {
    // The handlers capture this log by address, so it must stay in place and alive for as long as
    // the variable can still raise events. Changes made before the log is built are not in it.
    explicit EventLog(CustomVariable<T>& variable) {
        variable.onVariableValueChanged() += Action<T>([this](T v) { lines.push_back("value " + Text(v)); });
        variable.onValueChangedOldValue() +=
            Action<T, T>([this](T o, T n) { lines.push_back("old " + Text(o) + " new " + Text(n)); });
        variable.onVariableChanged() += Action<IVariable<>*>([this](IVariable<>*) { lines.push_back("changed"); });
    }
    // A bool is arithmetic too and prints as 0 or 1. Types without a number form print as a
    // question mark, which still records that the event came.
    static std::string Text(const T& v) {
        if constexpr (std::is_arithmetic_v<T>) return std::to_string(v);
        else return "?";
    }
    std::vector<std::string> lines;
};

// Counts the hook, so the ways of writing can be told apart.
template <class T>
class CountingVariable : public CustomVariable<T> {
public:
    // The hook runs on a store through the ordinary set even when the value is unchanged, but not
    // on silent or boxed stores, so the count tells these paths apart.
    void OnValueSet() override { ++valueSets; }
    int valueSets = 0;
};

TEST(CustomVariableTest, StartsAtTheDefaultWithEveryFlagOff) {
    CustomVariable<int> variable;
    EXPECT_EQ(variable.Value(), 0);
    EXPECT_FALSE(variable.IsLocked());
    EXPECT_FALSE(variable.AllMustBeDelegated());
    EXPECT_FALSE(variable.CanSendEqualizeEvents());
    EXPECT_FALSE(variable.IsImportable());
    EXPECT_FALSE(variable.ImportFromGlobalBlackboard());
    EXPECT_FALSE(variable.IsSavedDynamically());
    EXPECT_TRUE(variable.IsCustomVariable());
    EXPECT_EQ(&variable.ValueType(), &engine::TypeOf<int>());
    EXPECT_EQ(variable.VariableType().name, "CustomVariable`1");
    EXPECT_EQ(variable.VariableType().fullName, "CustomVariable<Int32>");
    EXPECT_TRUE(variable.VariableType().IsAssignableFrom(engine::TypeOf<CustomVariable<int>>()));
    EXPECT_TRUE(engine::TypeOf<IVariable<>>().IsAssignableFrom(variable.VariableType()));
}

// The value event comes first, then the one with old and new value, then the untyped one. From 0
// to 5 each fires once.
TEST(CustomVariableTest, RaisesTheThreeEventsInOrderOnARealChange) {
    CustomVariable<int> variable;
    EventLog<int> log(variable);
    variable.SetValue(5);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"value 5", "old 0 new 5", "changed"}));
}

TEST(CustomVariableTest, SettingTheHeldValueStoresAndHooksButRaisesNothing) {
    CountingVariable<int> variable;
    variable.SetValue(5);
    // The log is attached after the first set, so it sees just the repeated one, while the hook
    // counter covers both sets and reaches 2.
    EventLog<int> log(variable);
    variable.SetValue(5);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(variable.valueSets, 2);
}

TEST(CustomVariableTest, AnOnlyListenerOnVariableChangedHearsEveryRealChange) {
    CustomVariable<int> variable;
    int changes = 0;
    variable.onVariableChanged() += Action<IVariable<>*>([&](IVariable<>* v) {
        // The event hands over the variable itself as its untyped interface, so one listener can
        // serve several variables.
        EXPECT_EQ(v, static_cast<IVariable<>*>(&variable));
        ++changes;
    });
    variable.SetValue(1);
    variable.SetValue(1);
    variable.SetValue(2);
    EXPECT_EQ(changes, 2);
}

// Starts at 3 and sets 5; the first listener answers 5 by setting 7. The inner set raises all its
// events before the outer one reaches its second listener.
TEST(CustomVariableTest, ANestedSetRunsToItsEndBeforeTheOuterSetGoesOn) {
    CustomVariable<int> variable;
    variable.SetNonTraced(3);
    std::vector<std::string> lines;
    variable.onVariableValueChanged() += Action<int>([&](int v) {
        lines.push_back("first " + std::to_string(v));
        if (v == 5) variable.SetValue(7);
    });
    variable.onVariableValueChanged() += Action<int>([&](int v) { lines.push_back("second " + std::to_string(v)); });
    variable.onValueChangedOldValue() +=
        Action<int, int>([&](int o, int n) { lines.push_back("old " + std::to_string(o) + " new " + std::to_string(n)); });

    variable.SetValue(5);

    // The inner set reports old 5, because the outer set had stored 5 before raising anything.
    // Back in the outer set, the second listener still gets 5, the value that event was raised
    // with, but the next event pairs the outer old value 3 with the value held by then, 7.
    EXPECT_EQ(lines, (std::vector<std::string>{"first 5", "first 7", "second 7", "old 5 new 7", "second 5",
                                               "old 3 new 7"}));
    EXPECT_EQ(variable.Value(), 7);
}

// NaN is unequal to itself, so the change test sees a difference even when the held value is
// already NaN. Both sets therefore raise the event.
TEST(CustomVariableTest, AFloatSetToNaNIsAChangeEveryTime) {
    CustomVariable<float> variable;
    int changes = 0;
    variable.onVariableValueChanged() += Action<float>([&](float) { ++changes; });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    variable.SetValue(nan);
    variable.SetValue(nan);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(std::isnan(variable.Value()));
}

TEST(CustomVariableTest, NumbersCompareExactly) {
    CustomVariable<float> variable;
    variable.SetValue(0.1f);
    int changes = 0;
    variable.onVariableValueChanged() += Action<float>([&](float) { ++changes; });
    // The two floats differ by about 0.0000001, a step that the vector comparison below would let
    // pass in silence. Single numbers get no tolerance.
    variable.SetValue(0.1000001f);
    EXPECT_EQ(changes, 1);
}

struct VectorCase {
    const char* name;
    engine::Vector3 from;
    engine::Vector3 to;
    bool changed;
};

class VectorToleranceTest : public ::testing::TestWithParam<VectorCase> {};

// The start value goes in silently, so the counter sees just the one set under test.
TEST_P(VectorToleranceTest, SmallMovesAreStoredSilently) {
    const VectorCase& c = GetParam();
    CustomVariable<engine::Vector3> variable;
    variable.SetNonTraced(c.from);
    int changes = 0;
    variable.onVariableValueChanged() += Action<engine::Vector3>([&](engine::Vector3) { ++changes; });
    variable.SetValue(c.to);
    EXPECT_EQ(changes, c.changed ? 1 : 0);
    // The new value is stored even when the step is too small to raise an event. Checking x is
    // enough because the cases move along x alone.
    EXPECT_EQ(variable.Value().x, c.to.x);
}

// Along one axis the limit lies between 0.000009, which is silent, and 0.00002, which is a change.
// The first case shows that a step of 0.000001 away from zero is silent as well.
INSTANTIATE_TEST_SUITE_P(Moves, VectorToleranceTest,
                         ::testing::Values(VectorCase{"micro", {1, 2, 3}, {1.000001f, 2, 3}, false},
                                           VectorCase{"milli", {1, 2, 3}, {1.001f, 2, 3}, true},
                                           VectorCase{"zeroToTiny", {0, 0, 0}, {0.000009f, 0, 0}, false},
                                           VectorCase{"zeroToSmall", {0, 0, 0}, {0.00002f, 0, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A quaternion and its negation describe the same rotation, but the comparison tells them apart,
// so listeners hear a change although nothing turns. Setting the same q again stays silent.
TEST(CustomVariableTest, ARotationReplacedByItsNegationIsAChange) {
    CustomVariable<engine::Quaternion> variable;
    const engine::Quaternion q = engine::Quaternion::Euler(10, 20, 30);
    variable.SetNonTraced(q);
    int changes = 0;
    variable.onVariableValueChanged() += Action<engine::Quaternion>([&](engine::Quaternion) { ++changes; });
    variable.SetValue(q);
    EXPECT_EQ(changes, 0);
    variable.SetValue(engine::Quaternion(-q.x, -q.y, -q.z, -q.w));
    EXPECT_EQ(changes, 1);
}

TEST(CustomVariableTest, TwoDimensionalVectorsUseTheSameTolerance) {
    CustomVariable<engine::Vector2> variable;
    int changes = 0;
    variable.onVariableValueChanged() += Action<engine::Vector2>([&](engine::Vector2) { ++changes; });
    // The step from 0 to 0.000001 is silent, and the step from there to 0.01 is the one change
    // counted.
    variable.SetValue({0.000001f, 0});
    variable.SetValue({0.01f, 0});
    EXPECT_EQ(changes, 1);
}

// Has no equality operator, so two objects with the same id are still different values to a
// variable.
struct Thing {
    int id = 0;
};

// The count goes 0 for null to null, 1 for null to an object, still 1 for the same object again, 2
// for another object with equal contents, and 3 for back to null.
TEST(CustomVariableTest, ReferencesChangeBetweenNullAndAnObjectButNotNullToNull) {
    CustomVariable<std::shared_ptr<Thing>> variable;
    int changes = 0;
    variable.onVariableValueChanged() += Action<std::shared_ptr<Thing>>([&](std::shared_ptr<Thing>) { ++changes; });
    variable.SetValue(nullptr);
    EXPECT_EQ(changes, 0);
    auto thing = std::make_shared<Thing>();
    variable.SetValue(thing);
    EXPECT_EQ(changes, 1);
    variable.SetValue(thing);
    EXPECT_EQ(changes, 1);
    // Classes without their own equality compare by identity.
    variable.SetValue(std::make_shared<Thing>());
    EXPECT_EQ(changes, 2);
    variable.SetValue(nullptr);
    EXPECT_EQ(changes, 3);
}

// Counts the value events of one set from `from` to `to`.
template <class T>
int ChangesOf(const T& from, const T& to) {
    CustomVariable<T> variable;
    // The start value is stored silently and before the listener is attached, so the result is 0
    // or 1 for the single set that follows.
    variable.SetNonTraced(from);
    int changes = 0;
    variable.onVariableValueChanged() += Action<T>([&](T) { ++changes; });
    variable.SetValue(to);
    return changes;
}

// Records compare member by member and exactly, though the engine's own
// operators on them allow a tolerance.
TEST(CustomVariableTest, RecordsCompareExactlyMemberByMember) {
    // The alpha 0.9999999f is a float distinct from 1, so even this tiny difference in one member
    // counts as a change.
    EXPECT_EQ(ChangesOf(engine::Color(1, 0, 0, 1), engine::Color(1, 0, 0, 0.9999999f)), 1);
    EXPECT_EQ(ChangesOf(engine::Color(1, 0, 0, 1), engine::Color(1, 0, 0, 1)), 0);
    const engine::Bounds box({0, 0, 0}, {2, 2, 2});
    // The first vector moves by 0.000001, a step that a plain Vector3 variable would store
    // silently. Inside a record its members are compared exactly.
    EXPECT_EQ(ChangesOf(box, engine::Bounds({0.000001f, 0, 0}, {2, 2, 2})), 1);
    EXPECT_EQ(ChangesOf(box, box), 0);
}

// Lists define no equality: another list object is a change even with the
// same items, and the same object never is.
TEST(CustomVariableTest, ListsCompareByIdentity) {
    using List = std::shared_ptr<std::vector<int>>;
    const List a = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    EXPECT_EQ(ChangesOf(a, std::make_shared<std::vector<int>>(std::vector<int>{1, 2})), 1);
    EXPECT_EQ(ChangesOf(a, a), 0);
}

// The second set passes a separate string object with the same text, so one change is heard rather
// than two.
TEST(CustomVariableTest, StringsCompareByText) {
    CustomVariable<std::string> variable;
    int changes = 0;
    variable.onVariableValueChanged() += Action<std::string>([&](const std::string&) { ++changes; });
    variable.SetValue("a");
    variable.SetValue(std::string("a"));
    EXPECT_EQ(changes, 1);
}

// --- the lock and the ways of writing

struct MirrorFixture : ::testing::Test {
    // Starts at 3 with equalization switched on, as the flag is off by default and nothing would
    // be sent. The value is stored before the listener is attached and without running the hook,
    // so tests begin with all counters at zero.
    MirrorFixture() {
        variable.SetNonTraced(3);
        variable.SetCanSendEqualizeEvents(true);
        variable.SetOnEqualizeVariableFromKestrun(Action<int>([this](int v) { sent.push_back(v); }));
        variable.onVariableValueChanged() += Action<int>([this](int) { ++changes; });
    }
    CountingVariable<int> variable;
    std::vector<int> sent;
    int changes = 0;
};

// Setting 3 over 3 raises no event yet sends 3, and setting 4 does both. Equalization follows the
// call and not the change.
TEST_F(MirrorFixture, TheOrdinarySetSendsTheStoredValueEvenWhenUnchanged) {
    variable.SetValue(3);
    variable.SetValue(4);
    EXPECT_EQ(sent, (std::vector<int>{3, 4}));
    EXPECT_EQ(changes, 1);
}

TEST_F(MirrorFixture, ALockedVariableIgnoresTheOrdinarySetYetStillSendsItsValue) {
    variable.SetIsLocked(true);
    variable.SetValue(9);
    EXPECT_EQ(variable.Value(), 3);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(variable.valueSets, 0);
    // What is sent is the held 3 and not the refused 9, so the mirrored side is brought back to
    // the locked value.
    EXPECT_EQ(sent, (std::vector<int>{3}));
}

// Both calls are refused outright. Unlike the ordinary set on a locked variable, they do not send
// the held value either.
TEST_F(MirrorFixture, ALockedVariableRefusesTheTracedStoreAndEqualizationWrites) {
    variable.SetIsLocked(true);
    variable.SetValueInternal(9);
    variable.OnEqualizeVariable(9);
    EXPECT_EQ(variable.Value(), 3);
    EXPECT_TRUE(sent.empty());
}

TEST_F(MirrorFixture, TheLockIgnoresDelegatedSilentAndBoxedWrites) {
    variable.SetIsLocked(true);

    // With this flag on, the ordinary set takes the delegated way, which does not ask the lock.
    // That is why 4 gets in here while the same call is refused with the flag off.
    variable.SetAllMustBeDelegated(true);
    variable.SetValue(4);
    EXPECT_EQ(variable.Value(), 4);
    EXPECT_EQ(changes, 1);
    variable.SetAllMustBeDelegated(false);

    // Called directly, the delegated write passes the lock too, and it raises the value event,
    // which brings the count to 2.
    variable.SetValueDelegated(5, false, false, {});
    EXPECT_EQ(variable.Value(), 5);
    EXPECT_EQ(changes, 2);

    // The silent and the boxed write both store past the lock, but neither raises the event, so
    // the count stays at 2 while the value goes from 5 to 6 to 7.
    variable.SetNonTraced(6);
    EXPECT_EQ(variable.Value(), 6);
    variable.SetBoxedValue(Boxed::Of(7));
    EXPECT_EQ(variable.Value(), 7);
    EXPECT_EQ(changes, 2);
}

TEST_F(MirrorFixture, SilentStoresRunNoHookEventOrEqualization) {
    variable.SetNonTraced(8);
    // A boxed write behaves like a silent store: 8 becomes 4 with no hook, event or equalization.
    // Code that needs listeners to hear a change has to use another way of writing.
    variable.SetBoxedValue(Boxed::Of(4));
    EXPECT_EQ(variable.Value(), 4);
    EXPECT_EQ(variable.valueSets, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(sent.empty());
}

// The event and the hook run as in an ordinary set, but the equalization step is left out. This is
// what keeps a value received from the other side from being sent back.
TEST_F(MirrorFixture, TheTracedStoreNeverSendsEqualization) {
    variable.SetValueInternal(8);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(variable.valueSets, 1);
    EXPECT_TRUE(sent.empty());
}

TEST_F(MirrorFixture, NothingIsSentWhileEqualizationIsOff) {
    // The handler stays installed, so the flag alone holds back both the ordinary and the
    // delegated write.
    variable.SetCanSendEqualizeEvents(false);
    variable.SetValue(8);
    variable.SetValueDelegated(9, true, false, {});
    EXPECT_TRUE(sent.empty());
}

// Of the four calls two change the lock, false to true and true to false. Repeating the current
// state is silent.
TEST(CustomVariableTest, TheLockEventFiresOnRealTransitionsOnly) {
    CustomVariable<int> variable;
    int raised = 0;
    variable.onVariableLockChanged() += Action<IVariable<>*>([&](IVariable<>*) { ++raised; });
    variable.SetIsLocked(false);
    EXPECT_EQ(raised, 0);
    variable.SetIsLocked(true);
    variable.SetIsLocked(true);
    EXPECT_EQ(raised, 1);
    variable.SetIsLocked(false);
    EXPECT_EQ(raised, 2);
}

TEST(CustomVariableTest, BoxedWritesRefuseNullAndOtherTypesForValueTypes) {
    CustomVariable<int> variable;
    variable.SetNonTraced(2);
    // A value type has no null, so an untyped null box and a null box typed as int fail alike.
    EXPECT_THROW(variable.SetBoxedValue(Boxed()), engine::NullReferenceError);
    EXPECT_THROW(variable.SetBoxedValue(Boxed::Null(engine::TypeOf<int>())), engine::NullReferenceError);
    // The box holds a float, and there is no conversion between number types, even though 2.0
    // would fit an int exactly. After all three failures the variable still holds 2.
    EXPECT_THROW(variable.SetBoxedValue(Boxed::Of(2.0f)), engine::InvalidCastError);
    EXPECT_EQ(variable.Value(), 2);
}

struct Base {
    virtual ~Base() = default;
    static void Describe(engine::TypeBuilder<Base>&) {}
};
struct Derived : Base {
    // Names Base as the parent in the engine's type description, so a box of a Derived can be
    // matched to a variable of Base.
    static void Describe(engine::TypeBuilder<Derived>& t) { t.Base<Base>(); }
};

TEST(CustomVariableTest, BoxedWritesOfReferencesTakeNullAndSubclasses) {
    CustomVariable<std::shared_ptr<Base>> variable;
    auto derived = std::make_shared<Derived>();
    // The box carries the subclass pointer type. The variable ends up sharing the very same
    // object, which the pointer comparison checks.
    variable.SetBoxedValue(Boxed::Of(std::shared_ptr<Derived>(derived)));
    EXPECT_EQ(variable.Value().get(), derived.get());
    // A failed cast throws before anything is stored, so the earlier reference stays in place.
    EXPECT_THROW(variable.SetBoxedValue(Boxed::Of(3)), engine::InvalidCastError);
    EXPECT_EQ(variable.Value().get(), derived.get());
    // For a reference type a typed null box is a valid value and clears the variable, where the
    // int variable above throws.
    variable.SetBoxedValue(Boxed::Null(engine::TypeOf<Base>()));
    EXPECT_EQ(variable.Value(), nullptr);
}

TEST(CustomVariableTest, BoxedReadsOfValueTypesAreCopies) {
    CustomVariable<int> variable;
    variable.SetNonTraced(4);
    // The box holds its own int, so writing 9 through its address changes the box and leaves the
    // variable at 4.
    Boxed box = variable.BoxedValue();
    *static_cast<int*>(box.address()) = 9;
    EXPECT_EQ(variable.Value(), 4);
    EXPECT_EQ(variable.BoxedValue().Unbox<int>(), 4);
}

// The store comes before the events, and equalization comes after them. A throwing listener
// therefore leaves 5 in the variable, while the later event and the equalization call do not
// happen, so the two sides of a mirrored pair can differ afterwards.
TEST(CustomVariableTest, AnErrorFromAListenerReachesTheSetterAfterTheStore) {
    CustomVariable<int> variable;
    variable.SetCanSendEqualizeEvents(true);
    int sent = 0;
    variable.SetOnEqualizeVariableFromKestrun(Action<int>([&](int) { ++sent; }));
    variable.onVariableValueChanged() += Action<int>([](int) { throw engine::ArgumentError("listener failed"); });
    int later = 0;
    variable.onVariableChanged() += Action<IVariable<>*>([&](IVariable<>*) { ++later; });
    EXPECT_THROW(variable.SetValue(5), engine::ArgumentError);
    EXPECT_EQ(variable.Value(), 5);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(sent, 0);
}

// --- mirroring

TEST(CustomVariableTest, AMirroredPairSendsOneWayWithoutPingPong) {
    // Both sides may send, so a write that was sent on again by its receiver would run in a
    // circle. The receiving side takes the value without sending.
    CustomVariable<int> framework;
    CustomVariable<int> package;
    framework.SetCanSendEqualizeEvents(true);
    package.SetCanSendEqualizeEvents(true);
    // Each side is registered with the other, and both variables must live as long as the pair is
    // in use, since they are passed by address.
    framework.RegisterToWeave(&package);
    package.RegisterToKestrun(&framework);
    int packageChanges = 0;
    package.onVariableValueChanged() += Action<int>([&](int) { ++packageChanges; });

    framework.SetValue(6);
    EXPECT_EQ(package.Value(), 6);
    // Exactly one change shows that the value arrived once and raised the ordinary event on the
    // package side.
    EXPECT_EQ(packageChanges, 1);

    // The package side writes into the framework through the traced store.
    package.onEqualizeVariableFromWeave()(8);
    // The framework takes the 8 but does not send it back, so the package keeps 6.
    EXPECT_EQ(framework.Value(), 8);
    EXPECT_EQ(package.Value(), 6);
}

TEST(CustomVariableTest, MirroringWithAnotherValueTypeOrNullIsRefused) {
    CustomVariable<int> variable;
    CustomVariable<float> other;
    // An int and a float variable cannot be paired, and the mismatch raises the same error as a
    // null partner.
    EXPECT_THROW(variable.RegisterToWeave(&other), engine::NullReferenceError);
    EXPECT_THROW(variable.RegisterToKestrun(nullptr), engine::NullReferenceError);
    // The refusal leaves no half-made link: the handlers checked on both variables are still
    // empty.
    EXPECT_FALSE(other.onEqualizeVariableFromWeave());
    EXPECT_FALSE(variable.onEqualizeVariableFromWeave());
    EXPECT_FALSE(variable.onEqualizeVariableFromKestrun());
}

// --- contributions

TEST(CustomVariableTest, WithoutContributionSupportContributionsActOnTheValue) {
    CustomVariable<bool> variable;
    EventLog<bool> log(variable);
    // Without a handler the tag is ignored and the call acts as a set of the value, which is why
    // all three events are logged.
    variable.SetContribution("any", true);
    EXPECT_TRUE(variable.Value());
    EXPECT_EQ(log.lines.size(), 3u);
    // Reading any tag gives the variable's value, though no tag is reported as contained. Removing
    // one leaves the value as it is.
    EXPECT_TRUE(variable.GetContribution("any"));
    EXPECT_FALSE(variable.ContainsContribution("any"));
    variable.RemoveContribution("any");
    EXPECT_TRUE(variable.Value());
    variable.SetContributionDelegated("any", false);
    EXPECT_FALSE(variable.Value());
    EXPECT_FALSE(variable.ContributionValue());
}

// Sums its parts into the variable through the ordinary set.
class SumHandler : public ContributionHandler<int> {
public:
    void SetContribution(const std::string& tag, int value) override {
        // The part is stored before summing, so the variable receives a total that includes it.
        // Setting a tag again replaces its part instead of adding to it.
        parts[tag] = value;
        Variable->SetValue(Sum());
    }
    void SetContributionDelegated(const std::string& tag, int value) override {
        parts[tag] = value;
        Variable->SetValueDelegated(Sum(), true, false, {});
    }
    bool ContainsContribution(const std::string& tag) const override { return parts.contains(tag); }
    int GetContribution(const std::string& tag) const override {
        auto it = parts.find(tag);
        // An unknown tag reads as 0, the same as a stored part of 0; ContainsContribution tells
        // the two apart.
        return it == parts.end() ? 0 : it->second;
    }
    void RemoveContribution(const std::string& tag) override {
        // Erasing an unknown tag changes nothing, but the sum is still written through the
        // ordinary set.
        parts.erase(tag);
        Variable->SetValue(Sum());
    }
    int ContributionValue() const override { return Sum(); }
    int Sum() const {
        // With no parts the sum is 0, so removing the last part sets the variable to 0 and does
        // not bring back a value from before the first one.
        int sum = 0;
        for (const auto& [tag, value] : parts) sum += value;
        return sum;
    }
    std::map<std::string, int> parts;
};

class SummedVariable : public CustomVariable<int> {
public:
    bool ContributionSupported() const override { return true; }
    std::unique_ptr<ContributionHandler<int>> InitializeContribution() override {
        // Counts how often a handler is made, so the test can show that it happens late and once.
        ++initializations;
        return std::make_unique<SumHandler>();
    }
    int initializations = 0;
};

TEST(CustomVariableTest, ASupportingVariableMakesItsHandlerOnceOnFirstUse) {
    SummedVariable variable;
    variable.SetNonTraced(40);
    // Before the first contribution the held value 40 is returned, and asking for it does not
    // create the handler.
    EXPECT_EQ(variable.ContributionValue(), 40);
    EXPECT_EQ(variable.initializations, 0);

    // The first contribution creates the handler. The total counts the parts alone, so 40 is
    // overwritten: 2, then 2 + 3 = 5.
    variable.SetContribution("a", 2);
    variable.SetContribution("b", 3);
    EXPECT_EQ(variable.initializations, 1);
    EXPECT_EQ(variable.Value(), 5);
    EXPECT_EQ(variable.ContributionValue(), 5);
    EXPECT_TRUE(variable.ContainsContribution("a"));
    EXPECT_EQ(variable.GetContribution("b"), 3);
    // Without a the sum is 3, and the delegated part of 4 then makes it 7.
    variable.RemoveContribution("a");
    EXPECT_EQ(variable.Value(), 3);
    variable.SetContributionDelegated("c", 4);
    EXPECT_EQ(variable.Value(), 7);
}

} // namespace
} // namespace kestrun
