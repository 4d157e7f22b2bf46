// The variable-operation states of the lab: compare, flag, threshold,
// clamp, self-modify, the bool activator, the setters and the vectors.

#include <gtest/gtest.h>

#include <vector>

#include "framework/effects/state_library/boolean_state_activator_state.h"
#include "framework/effects/state_library/compare_states.h"
#include "lab_fixture.h"

namespace kestrun {
namespace {

using test_support::LabTest;

// Drives the lab's variable states by hand and reads the outcome back from the variables they
// write. A test fetches states by name, enters them with CheckoutEnter(actor), then changes a
// source variable or steps frames and compares values. Many tests go on to exit the state and make
// one more change, which shows that it has let go of its variables. The steps inside a test build
// on each other, since the variables keep what earlier steps left in them, so their order matters.
// Comparison cases run separately through a parameterized suite.
struct CompareCase {
    CompareType type;
    int first, second;
    bool stored;
};

class CompareTest : public LabTest, public testing::WithParamInterface<CompareCase> {};

TEST_P(CompareTest, StoresTheDisjunctionOfTheSetFlagsAndFinishes) {
    const CompareCase& c = GetParam();
    auto* compare = State<IntValueCompareState>("Compare");
    // The flags go in before the enter, because the result is read straight after it with no frame
    // in between.
    compare->compareType = c.type;
    Var<intCVK>("a")->SetValue(c.first);
    Var<intCVK>("b")->SetValue(c.second);
    // The result starts as the opposite of what is expected, so a state that wrote nothing would
    // fail the check, also in the cases that expect false.
    Var<boolCVK>("result")->SetValue(!c.stored);
    compare->CheckoutEnter(actor);
    EXPECT_EQ(Var<boolCVK>("result")->Value(), c.stored);
    EXPECT_TRUE(compare->IsFinished());
}

// Each set flag adds one comparison and one hit is enough. Bigger | Equal on 2 and 2 is true
// through Equal alone, on 1 and 2 neither holds, and with all three flags 5 against 2 is true
// through Bigger. None adds no comparison, so its result is false.
INSTANTIATE_TEST_SUITE_P(
    Flags, CompareTest,
    testing::Values(CompareCase{CompareType::Smaller, 1, 2, true}, CompareCase{CompareType::Equal, 1, 2, false},
                    CompareCase{CompareType::Bigger | CompareType::Equal, 2, 2, true},
                    CompareCase{CompareType::Bigger | CompareType::Equal, 1, 2, false},
                    CompareCase{CompareType::None, 1, 2, false},
                    CompareCase{CompareType::Bigger | CompareType::Equal | CompareType::Smaller, 5, 2, true}));

TEST_F(LabTest, TheFlagFollowsBothFloatsWhileEnteredAndTheThresholdWaitsForAChange) {
    auto health = Var<floatCVK>("health");
    auto max = Var<floatCVK>("maxHealth");
    health->SetValue(3.0f); // equal to its target
    State("Flag")->CheckoutEnter(actor);
    State("Threshold")->CheckoutEnter(actor);
    EXPECT_TRUE(Var<boolCVK>("flag")->Value());
    EXPECT_FALSE(Var<boolCVK>("ready")->Value()); // nothing written at enter

    max->SetValue(3.0f); // a set to the same value raises nothing
    // This is the first real change since the enter: health moves from 3 to 4 while maxHealth
    // stays at 3. One write both turns the flag off and gives the threshold the change it waited
    // for.
    health->SetValue(4.0f);
    EXPECT_FALSE(Var<boolCVK>("flag")->Value());
    EXPECT_TRUE(Var<boolCVK>("ready")->Value());

    State("Flag")->CheckoutExit();
    State("Threshold")->CheckoutExit();
    health->SetValue(1.0f);
    EXPECT_FALSE(Var<boolCVK>("flag")->Value());
    EXPECT_TRUE(Var<boolCVK>("ready")->Value());
}

TEST_F(LabTest, TheClampActsAtEnterAndThenOnEveryProposedChange) {
    auto health = Var<floatCVK>("health"); // 5, min 0, max 3
    State("Clamp")->CheckoutEnter(actor);
    // The enter alone corrects the value: 5 lies above the maximum of 3, so 3 is stored before
    // anything is proposed.
    EXPECT_FLOAT_EQ(health->Value(), 3.0f);
    // Proposals go through SetValueDelegated, the path on which the clamp can alter a value before
    // it is stored. Here -1 becomes the minimum 0, and 2 lies inside the range and passes
    // unchanged.
    health->SetValueDelegated(-1.0f, false, false, "");
    EXPECT_FLOAT_EQ(health->Value(), 0.0f);
    health->SetValueDelegated(2.0f, false, false, "");
    EXPECT_FLOAT_EQ(health->Value(), 2.0f);
    State("Clamp")->CheckoutExit();
    // After the exit 9 is stored as it is, although it is three times the maximum.
    health->SetValueDelegated(9.0f, false, false, "");
    EXPECT_FLOAT_EQ(health->Value(), 9.0f);
}

TEST_F(LabTest, SelfModifyDividesPerSecondByTheRateVariable) {
    auto health = Var<floatCVK>("health"); // 5, divide, per second
    auto rate = Var<floatCVK>("rate");
    rate->SetValue(4.0f);
    State("Drain")->CheckoutEnter(actor);
    // The divisor is 4 x 0.25 = 1, so health stays at 5. The next frame divides by 2 x 0.25 = 0.5
    // and gives 10, which also shows that the rate is read anew and not kept from the enter.
    Frames(1, 0.25f); // rate x delta = 1
    EXPECT_FLOAT_EQ(health->Value(), 5.0f);
    rate->SetValue(2.0f);
    Frames(1, 0.25f); // divided by 0.5
    EXPECT_FLOAT_EQ(health->Value(), 10.0f);
    State("Drain")->CheckoutExit();
    // Another division by 0.5 would give 20, so an unchanged 10 shows that the exit stopped the
    // frame work.
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(health->Value(), 10.0f);
}

TEST_F(LabTest, TheActivatorRunsItsStatesWhileTheBoolIsTrue) {
    auto gate = Var<boolCVK>("gate");
    auto* activator = State<BooleanStateActivatorState>("Gate");
    MonoStateComponent* gated = State("Gated");
    activator->CheckoutEnter(actor);
    EXPECT_FALSE(gated->IsRunning());
    gate->SetValue(true);
    EXPECT_TRUE(gated->IsRunning());
    EXPECT_TRUE(log.Contains("gated in"));
    gate->SetValue(false);
    EXPECT_FALSE(gated->IsRunning());
    activator->CheckoutExit(); // false: the states stay as they are
    // The activator no longer listens, so the gated state stays off. This write also leaves the
    // gate true for the second enter below.
    gate->SetValue(true);
    EXPECT_FALSE(gated->IsRunning());

    activator->CheckoutEnter(actor); // true at enter: entered at once
    EXPECT_TRUE(gated->IsRunning());
    // The gate is still true here, so it is the exit itself that stops the gated state.
    activator->CheckoutExit();
    EXPECT_FALSE(gated->IsRunning());
    // Initializing with a null argument is accepted and still leaves the state marked as
    // initialized.
    activator->Initialize(nullptr);
    EXPECT_TRUE(activator->IsInitialized());
}

TEST_F(LabTest, TheSettersWriteAtTheirHookAndFinishAsTheirKindSays) {
    MonoStateComponent* setReady = State("SetReady");
    setReady->CheckoutEnter(actor);
    EXPECT_TRUE(Var<boolCVK>("ready")->Value());
    EXPECT_TRUE(setReady->IsFinished());

    MonoStateComponent* clearOnExit = State("ClearReadyOnExit");
    clearOnExit->CheckoutEnter(actor);
    // Ready is still true from SetReady above, which gives the write at exit something to change.
    // Without that first step the false below would prove nothing.
    EXPECT_TRUE(Var<boolCVK>("ready")->Value());
    clearOnExit->CheckoutExit();
    EXPECT_FALSE(Var<boolCVK>("ready")->Value());
    EXPECT_FALSE(clearOnExit->IsFinished());

    MonoStateComponent* setHealth = State("SetHealth");
    setHealth->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(Var<floatCVK>("health")->Value(), 6.5f);
    EXPECT_TRUE(setHealth->IsFinished());

    MonoStateComponent* setFloats = State("SetFloats");
    setFloats->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(Var<floatCVK>("health")->Value(), 1.0f);
    EXPECT_FLOAT_EQ(Var<floatCVK>("rate")->Value(), 4.0f);
    // Both floats are written at the enter, yet this state stays unfinished, unlike SetHealth.
    EXPECT_FALSE(setFloats->IsFinished());
}

TEST_F(LabTest, VectorsAreNormalizedEachFrameAndCopiedOnEveryChangeWhileEntered) {
    auto velocity = Var<Vector3CVK>("velocity");
    State("Normalize")->CheckoutEnter(actor);
    // The vector (3, 0, 4) has length 5, so its direction is (0.6, 0, 0.8).
    EXPECT_EQ(Var<Vector3CVK>("direction")->Value(), engine::Vector3(0.6f, 0, 0.8f));
    EXPECT_EQ(velocity->Value(), engine::Vector3(3, 0, 4)); // stored aside
    velocity->SetValue({0, 0.000001f, 0}); // too short: zero
    Frames(1);
    EXPECT_EQ(Var<Vector3CVK>("direction")->Value(), engine::Vector3::Zero());
    State("Normalize")->CheckoutExit();
    // Normalizing this would give (0, 1, 0). The direction stays zero because the state was exited
    // before the frame ran.
    velocity->SetValue({0, 2, 0});
    Frames(1);
    EXPECT_EQ(Var<Vector3CVK>("direction")->Value(), engine::Vector3::Zero());

    auto from = Var<Vector3CVK>("from");
    State("Copy")->CheckoutEnter(actor);
    EXPECT_EQ(Var<Vector3CVK>("to")->Value(), engine::Vector3(1, 2, 3));
    from->SetValue({4, 5, 6});
    // No frame runs between the write and this check, so the copy is made by the change itself and
    // not by a frame step.
    EXPECT_EQ(Var<Vector3CVK>("to")->Value(), engine::Vector3(4, 5, 6));
    State("Copy")->CheckoutExit();
    from->SetValue({7, 8, 9});
    EXPECT_EQ(Var<Vector3CVK>("to")->Value(), engine::Vector3(4, 5, 6));
}

} // namespace
} // namespace kestrun
