// Change delegators, the shared delegation record, tagged sets and value
// requests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/diagnostics/errors.h"
#include "framework/variables/core/typed_variable.h"

namespace kestrun {
namespace {

using Record = VariableDelegateResult<int>;

// The variable is set to 90 before the listeners are attached, so the log starts empty and the
// tests can compare it as a whole. The log takes the three change events as text in the order they
// arrive, while sent takes the values passed on for equalization.
struct DelegationFixture : ::testing::Test {
    DelegationFixture() {
        variable.SetNonTraced(90);
        variable.onVariableValueChanged() += Action<int>([this](int v) { log.push_back("value " + std::to_string(v)); });
        variable.onValueChangedOldValue() += Action<int, int>(
            [this](int o, int n) { log.push_back("old " + std::to_string(o) + " new " + std::to_string(n)); });
        variable.onTaggedVariableChange() += Action<IVariable<int>*, std::string, int, int>(
            [this](IVariable<int>* v, const std::string& tag, int o, int n) {
                // The listener gets the variable through its interface, so the address is cast the
                // same way before the two pointers are compared.
                EXPECT_EQ(v, static_cast<IVariable<int>*>(&variable));
                log.push_back("tagged " + tag + " " + std::to_string(o) + " " + std::to_string(n));
            });
        variable.SetCanSendEqualizeEvents(true);
        variable.SetOnEqualizeVariableFromKestrun(Action<int>([this](int v) { sent.push_back(v); }));
    }

    // Judges the requested value but writes only the final one, so the record still tells what was
    // asked for. 120 gives 100 and -5 gives 0; for 50 nothing is written and the final value stays
    // as the set prepared it.
    static void Clamp(Record& record) {
        if (record.NewValue > 100) record.FinalValue = 100;
        if (record.NewValue < 0) record.FinalValue = 0;
    }
    static void Refuse(Record& record) { record.ShouldChange = false; }
    static void Allow(Record& record) { record.ShouldChange = true; }

    CustomVariable<int> variable;
    std::vector<std::string> log;
    std::vector<int> sent;
};

TEST_F(DelegationFixture, WithoutDelegatorsTheRequestedValueIsStored) {
    // The second argument asks for equalization, the third for the tagged event, and the last is
    // the tag. The returned reference is the record the delegators work on, filled in even when
    // none is registered.
    Record& record = variable.SetValueDelegated(120, false, false, {});
    EXPECT_EQ(variable.Value(), 120);
    EXPECT_TRUE(record.ShouldChange);
    EXPECT_EQ(record.FinalValue, 120);
    EXPECT_EQ(record.NewValue, 120);
    // The old value is the one from before the set, although the variable already holds 120 by
    // now.
    EXPECT_EQ(record.OldValue, 90);
    EXPECT_FALSE(record.HasTag);
    EXPECT_EQ(record.Variable, static_cast<IVariable<int>*>(&variable));
    EXPECT_EQ(log, (std::vector<std::string>{"value 120", "old 90 new 120"}));
}

TEST_F(DelegationFixture, TheClampExampleStoresTheLimitAndTagsTheRequest) {
    variable.RegisterChangeDelegator(&Clamp);
    Record& record = variable.SetValueDelegated(120, true, true, "effect");
    EXPECT_EQ(variable.Value(), 100);
    EXPECT_EQ(record.FinalValue, 100);
    EXPECT_EQ(record.Tag, "effect");
    EXPECT_TRUE(record.HasTag);
    // The value events carry the stored 100, but the tagged event carries the requested 120. A tag
    // listener thus learns what was asked, not what came of it.
    EXPECT_EQ(log, (std::vector<std::string>{"value 100", "old 90 new 100", "tagged effect 90 120"}));
    EXPECT_EQ(sent, (std::vector<int>{100}));
}

TEST_F(DelegationFixture, AVetoStoresAndRaisesNothing) {
    variable.RegisterChangeDelegator(&Refuse);
    // Equalization and the tag are both requested, to show that a veto suppresses these as well
    // and not just the store.
    Record& record = variable.SetValueDelegated(50, true, true, "effect");
    EXPECT_FALSE(record.ShouldChange);
    EXPECT_EQ(variable.Value(), 90);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(sent.empty());
}

TEST_F(DelegationFixture, AnOrdinarySetThroughAVetoStillSendsTheUnchangedValue) {
    // Makes plain SetValue calls run through the delegators too; the veto below would otherwise
    // not be consulted.
    variable.SetAllMustBeDelegated(true);
    variable.RegisterChangeDelegator(&Refuse);
    variable.SetValue(50);
    EXPECT_EQ(variable.Value(), 90);
    EXPECT_TRUE(log.empty());
    // Unlike the delegated call, the ordinary path sends whatever the variable holds after the
    // attempt, here the old 90.
    EXPECT_EQ(sent, (std::vector<int>{90}));
}

// ShouldChange is a plain field that later delegators may overwrite, so Allow cancels the veto
// before it. The third then finds FinalValue at 10 and leaves 11, which is stored. The order of
// registration is therefore part of the behaviour.
TEST_F(DelegationFixture, TheLastDelegatorsWriteWins) {
    variable.RegisterChangeDelegator(&Refuse);
    variable.RegisterChangeDelegator(&Allow);
    variable.RegisterChangeDelegator(Action<Record&>([](Record& r) { r.FinalValue = r.FinalValue + 1; }));
    variable.SetValueDelegated(10, false, false, {});
    EXPECT_EQ(variable.Value(), 11);
}

TEST_F(DelegationFixture, DelegatorsRunInOrderAndTwiceWhenRegisteredTwice) {
    std::vector<int> seen;
    Action<Record&> add([&](Record& r) {
        // Noting the value before raising it shows what each run received from the one before: 10,
        // then 11, and 12 is stored.
        seen.push_back(r.FinalValue);
        r.FinalValue += 1;
    });
    variable.RegisterChangeDelegator(add);
    variable.RegisterChangeDelegator(add);
    variable.SetValueDelegated(10, false, false, {});
    EXPECT_EQ(seen, (std::vector<int>{10, 11}));
    EXPECT_EQ(variable.Value(), 12);

    // Removes one of the two registrations, not both, so the next set runs the action once.
    variable.UnregisterChangeDelegator(add);
    seen.clear();
    variable.SetValueDelegated(20, false, false, {});
    EXPECT_EQ(seen, (std::vector<int>{20}));
}

// Covers two ways to end up without delegators, removing the last one and clearing them all. In
// both the requested value must still be stored.
TEST_F(DelegationFixture, AnEmptiedListIsStillRunAndClearingStopsDelegation) {
    int runs = 0;
    Action<Record&> count([&](Record&) { ++runs; });
    variable.UnregisterChangeDelegator(count); // before any registration: nothing
    variable.RegisterChangeDelegator(count);
    variable.UnregisterChangeDelegator(count);
    variable.SetValueDelegated(10, false, false, {});
    EXPECT_EQ(variable.Value(), 10);
    EXPECT_EQ(runs, 0);

    variable.RegisterChangeDelegator(count);
    variable.ClearAllDelegators();
    variable.SetValueDelegated(11, false, false, {});
    EXPECT_EQ(variable.Value(), 11);
    EXPECT_EQ(runs, 0);
}

// The value events depend on a real change and stay silent for 90 over 90. The tagged event
// reports the request itself, so it comes even when old and new are equal.
TEST_F(DelegationFixture, ATaggedSetOfTheHeldValueRaisesOnlyTheTaggedEvent) {
    variable.SetValueDelegated(90, false, true, "same");
    EXPECT_EQ(log, (std::vector<std::string>{"tagged same 90 90"}));
}

TEST_F(DelegationFixture, ADelegatedSetIgnoresTheLock) {
    // The lock holds back ordinary writes, but a delegated set does not look at it, so code that
    // relies on the lock must not expect it to stop this call.
    variable.SetIsLocked(true);
    variable.SetValueDelegated(5, false, false, {});
    EXPECT_EQ(variable.Value(), 5);
    // The two entries are the value event and the old/new event.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(DelegationFixture, EqualizationIsSentWhenAskedWithOrWithoutDelegators) {
    variable.SetValueDelegated(5, true, false, {});
    variable.RegisterChangeDelegator(&Clamp);
    variable.SetValueDelegated(500, true, false, {});
    variable.SetValueDelegated(6, false, false, {});
    // The first set sends 5 without any delegator, the second sends the clamped 100 instead of
    // 500, and the third does not ask and adds nothing.
    EXPECT_EQ(sent, (std::vector<int>{5, 100}));
}

TEST_F(DelegationFixture, ANestedDelegatedSetOverwritesTheSharedRecord) {
    bool nested = false;
    variable.RegisterChangeDelegator(Action<Record&>([&](Record& r) {
        // The nested set runs this same delegator again. The flag ends the recursion and has to be
        // raised before the inner call.
        if (nested) return;
        nested = true;
        // The tag is written to the record even though the tagged event is not requested, which is
        // why Tag reads "inner" below while HasTag is false.
        variable.SetValueDelegated(7, false, false, "inner");
        // The reference the outer run holds now shows the inner request: 7 in place of 50. A
        // delegator must read what it needs before it sets the same variable again.
        EXPECT_EQ(r.NewValue, 7);
    }));
    Record& outer = variable.SetValueDelegated(50, false, true, "outer");
    // The outer set decides and stores from the record as the nested set
    // left it, and hands out that same record; its own events and tag still
    // use its own old and requested values.
    EXPECT_EQ(variable.Value(), 7);
    EXPECT_EQ(outer.NewValue, 7);
    EXPECT_EQ(outer.Tag, "inner");
    EXPECT_FALSE(outer.HasTag);
    EXPECT_EQ(log, (std::vector<std::string>{"value 7", "old 90 new 7", "value 7", "old 90 new 7",
                                             "tagged outer 90 50"}));
    // One record serves all sets of the variable. A caller that needs a result later has to copy
    // it before the next set.
    EXPECT_EQ(&outer, &variable.SetValueDelegated(1, false, false, {}));
}

TEST_F(DelegationFixture, AnErrorFromADelegatorStopsTheSetBeforeTheStore) {
    int after = 0;
    variable.RegisterChangeDelegator(Action<Record&>([](Record&) { throw engine::ArgumentError("no"); }));
    // Counts runs behind the throwing delegator; it stays at 0 because the error leaves the loop
    // and passes to the caller.
    variable.RegisterChangeDelegator(Action<Record&>([&](Record&) { ++after; }));
    EXPECT_THROW(variable.SetValueDelegated(5, true, true, "t"), engine::ArgumentError);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(variable.Value(), 90);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(sent.empty());
}

TEST(ValueRequestTest, RequestReturnsWhatAProviderWrote) {
    CustomVariable<int> variable;
    // With nobody to answer, a request gives the value held, here the default 0.
    EXPECT_EQ(variable.Request(), 0);
    // The provider answers by writing to the variable it is handed. Request raises the event first
    // and reads the value afterwards, so the 5 is already seen by the same call.
    variable.onRequest() += Action<IVariable<int>*>([](IVariable<int>* v) { v->SetValue(5); });
    EXPECT_EQ(variable.Request(), 5);
}

TEST(ValueRequestTest, RequestValueCheckRaisesOnlyWithSubscribers) {
    CustomVariable<int> variable;
    // Without a subscriber this must simply return. The count of 1 at the end belongs to the
    // second call.
    variable.RequestValueCheck();
    int requests = 0;
    variable.onRequest() += Action<IVariable<int>*>([&](IVariable<int>*) { ++requests; });
    variable.RequestValueCheck();
    EXPECT_EQ(requests, 1);
}

} // namespace
} // namespace kestrun
