// The timer state, the float text display and the text filter of actor
// enters and exits, on real actors and frames.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../code_built_actor.h"
#include "engine/core/loop/application.h"
#include "engine/ui/text_label.h"
#include "framework/actors/states/float_variable_text_display.h"
#include "framework/actors/states/variable_timer_state.h"
#include "framework/fields/operators/string_variable_filter_aeee.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {
namespace {

using test_support::Holding;
using test_support::MakeCodeBuiltActor;
using test_support::MakeKey;

// The keys tie a test to the state it runs: a variable is put on the actor's blackboard under a
// key, and the state is given the same key to find it. The member initializers run again for each
// test.
struct OperatorStatesFixture : testing::Test {
    floatCVK* maximum = MakeKey<floatCVK>("maximum");
    floatCVK* current = MakeKey<floatCVK>("current");
    StrippedActor* actor = MakeCodeBuiltActor("Actor");

    // Returns the very object handed to the blackboard, so a test sees the state's writes through
    // it without another lookup.
    std::shared_ptr<IVariable<float>> Put(floatCVK* key, float value) {
        auto variable = Holding(value);
        actor->VariableBlackboard()->ReplaceOrCreateAdd(*key, variable);
        return variable;
    }
    // Both keys are set here, before CheckoutEnter, because entering already copies the maximum
    // into the current duration.
    VariableTimerState* Timer() {
        auto* state = engine::SceneObject::Create("Timer")->AddComponent<VariableTimerState>();
        state->MaxDuration().Key = maximum;
        state->CurrentDuration().Key = current;
        return state;
    }
    // A quarter second is exact in binary floating point, so eight steps take 2.0 to 0 with no
    // rounding left over.
    static void Frame() { engine::Application::Step(0.25f); }
};

TEST_F(OperatorStatesFixture, TheTimerCountsDownToZeroAndFinishesOnThatFrame) {
    Put(maximum, 2.0f);
    // The -1 start value shows that entering overwrites the current duration with the maximum,
    // whatever was there before.
    auto remaining = Put(current, -1.0f);
    VariableTimerState* timer = Timer();
    timer->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(remaining->Value(), 2.0f);
    // Frames 1 to 7 leave 1.75 down to 0.25, and the timer must stay unfinished through all of
    // them.
    for (int frame = 1; frame < 8; ++frame) {
        Frame();
        EXPECT_FLOAT_EQ(remaining->Value(), 2.0f - 0.25f * static_cast<float>(frame));
        EXPECT_FALSE(timer->IsFinished());
    }
    Frame();
    EXPECT_FLOAT_EQ(remaining->Value(), 0.0f);
    EXPECT_TRUE(timer->IsFinished());
}

// Entering replaces 5 with the maximum of 0 but does not finish the state. The finish is decided
// in the update, so even a zero duration takes one frame.
TEST_F(OperatorStatesFixture, AZeroMaximumFinishesOnTheFirstUpdate) {
    Put(maximum, 0.0f);
    auto remaining = Put(current, 5.0f);
    VariableTimerState* timer = Timer();
    timer->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(remaining->Value(), 0.0f);
    EXPECT_FALSE(timer->IsFinished());
    Frame();
    EXPECT_TRUE(timer->IsFinished());
}

// Two frames take 2.0 to 1.5, and the frame after the exit no longer counts. Entering again
// refills to 2.0 instead of resuming at 1.5, so the next frame gives 1.75.
TEST_F(OperatorStatesFixture, AnEarlyExitKeepsTheRemainingTimeAndAReenterStartsAgain) {
    Put(maximum, 2.0f);
    auto remaining = Put(current, 0.0f);
    VariableTimerState* timer = Timer();
    timer->CheckoutEnter(actor);
    Frame();
    Frame();
    timer->CheckoutExit();
    Frame();
    EXPECT_FLOAT_EQ(remaining->Value(), 1.5f);
    timer->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(remaining->Value(), 2.0f);
    Frame();
    EXPECT_FLOAT_EQ(remaining->Value(), 1.75f);
}

// Entering writes the current value at once, and each later SetValue changes the label within the
// call, with no frame stepped. After the exit the label keeps its last text.
TEST_F(OperatorStatesFixture, TheDisplayFollowsTheVariableOnlyWhileEntered) {
    auto shown = Put(current, 2.5f);
    auto* text = engine::SceneObject::Create("Label")->AddComponent<engine::TextLabel>();
    auto* display = engine::SceneObject::Create("Display")->AddComponent<FloatVariableTextDisplay>();
    display->Variable().Key = current;
    display->SetText(text);
    display->CheckoutEnter(actor);
    EXPECT_EQ(text->text, "2.5");
    shown->SetValue(3.0f);
    EXPECT_EQ(text->text, "3");
    shown->SetValue(-0.1f);
    EXPECT_EQ(text->text, "-0.1");
    display->CheckoutExit();
    shown->SetValue(7.0f);
    EXPECT_EQ(text->text, "-0.1");
}

// One third needs eight digits to read back as the same float, while whole numbers carry no
// decimal point.
TEST(FloatGeneralText, ShortestFormThatReadsBack) {
    EXPECT_EQ(FloatGeneralText(0.0f), "0");
    EXPECT_EQ(FloatGeneralText(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(FloatGeneralText(100.0f), "100");
}

TEST(StringVariableFilterAEEE, AcceptsOnlyAnAllowedTextExactly) {
    auto* team = MakeKey<stringCVK>("team");
    auto* filter = engine::SceneObject::Create("Filter")->AddComponent<StringVariableFilterAEEE>();
    filter->Configure(team, {"A", "B"});
    // A null value builds an actor whose blackboard has no variable under the team key, which the
    // filter must reject.
    auto actorHolding = [team](const std::string& name, const char* value) {
        StrippedActor* actor = MakeCodeBuiltActor(name);
        if (value != nullptr) actor->VariableBlackboard()->ReplaceOrCreateAdd(*team, Holding(std::string(value)));
        return EnterExitDetectedActorInfo{actor, nullptr, actor->sceneObject()};
    };
    const EnterExitDetectedActorInfo b = actorHolding("B", "B");
    const EnterExitDetectedActorInfo lower = actorHolding("b", "b");
    const EnterExitDetectedActorInfo none = actorHolding("None", nullptr);
    EXPECT_TRUE(filter->EvaluateEnter(b));
    EXPECT_TRUE(filter->EvaluateExit(b));
    EXPECT_FALSE(filter->EvaluateEnter(lower));
    EXPECT_FALSE(filter->EvaluateExit(none));
    // A default info carries no actor, and the filter answers false for it.
    EXPECT_FALSE(filter->EvaluateEnter(EnterExitDetectedActorInfo{}));
    filter->Configure(team, {"b"});
    EXPECT_FALSE(filter->EvaluateEnter(lower)) << "the set is built once, on first use";
    EXPECT_EQ(filter->AllowedStringSet().size(), 2u);
}

} // namespace
} // namespace kestrun
