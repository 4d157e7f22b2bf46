// The slow-motion window state: the play data's speed scaled from the
// speed captured at enter for the length of a window, restored at its end
// and at an exit inside it.

#include <gtest/gtest.h>

#include <vector>

#include "window_test_support.h"
#include "framework/animation/windows/slow_motion_window_state.h"

namespace kestrun {
namespace {

using namespace test_support;
using SlowMo = AnimationWindowEventSlowMoState;

// The character is built in SetUp after the scene is active. Its speed of 1.5 differs from 1, so a
// state that put back a plain 1 instead of the captured speed would be caught.
class SlowMotionWindowStateTest : public testing::Test {
protected:
    void SetUp() override {
        scene = ActiveScene("slowmo");
        data = std::make_unique<WindowedCharacter>();
        data->play->Speed = 1.5f;
    }
    // A second call with the same id changes the value that an existing state reads, because the
    // blackboard finds the variable by its id even through a new key object.
    floatCVK* Multiplier(const char* id, float value) {
        auto* key = MakeKey<floatCVK>(id);
        data->hero.board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(value));
        return key;
    }
    // Makes one record per multiplier, in the given order, all on the same window key and the same
    // play data, so that several records compete for one speed.
    SlowMo* State(std::vector<floatCVK*> multipliers) {
        return AuthoredState<SlowMo>("SlowMo", [&](SlowMo& s) {
            for (floatCVK* key : multipliers) {
                SlowMo::Setup setup;
                setup.GenericKey = data->hit;
                setup.SpeedMultiplier.Key = key;
                setup.PlayData.Key = data->playKey;
                s.Setups().push_back(setup);
            }
        });
    }

    engine::Scene* scene = nullptr;
    std::unique_ptr<WindowedCharacter> data;
};

TEST_F(SlowMotionWindowStateTest, TheWindowRunsAtTheCapturedSpeedTimesTheMultiplierAndTheEndOrExitRestoresIt) {
    auto* state = State({Multiplier("slow", 0.2f)});
    state->CheckoutEnter(data->hero.actor);
    WindowedCharacter::Open(data->play, data->hit);
    // 1.5 x 0.2 = 0.3.
    EXPECT_FLOAT_EQ(data->play->Speed, 0.3f);
    WindowedCharacter::Close(data->play, data->hit);
    EXPECT_FLOAT_EQ(data->play->Speed, 1.5f);
    WindowedCharacter::Open(data->play, data->hit, 1);
    // The window is still open here, so the exit itself has to put the speed back; no closing
    // event follows.
    state->CheckoutExit();
    EXPECT_FLOAT_EQ(data->play->Speed, 1.5f);
}

TEST_F(SlowMotionWindowStateTest, EnteredInsideAWindowItScalesAtOnceFromTheSpeedItFound) {
    WindowedCharacter::Open(data->play, data->hit);
    auto* state = State({Multiplier("fast", 2.0f)});
    // The window opened before the state was entered, so no start event will come. Enter has to
    // notice the open window and scale at once: 1.5 x 2 = 3.
    state->CheckoutEnter(data->hero.actor);
    EXPECT_FLOAT_EQ(data->play->Speed, 3.0f);
    WindowedCharacter::Close(data->play, data->hit);
    EXPECT_FLOAT_EQ(data->play->Speed, 1.5f);
    state->CheckoutExit();
}

TEST_F(SlowMotionWindowStateTest, TwoRecordsCaptureTheSameSpeedAndTheLaterMultiplierStays) {
    auto* state = State({Multiplier("stop", 0.0f), Multiplier("half", 0.5f)});
    state->CheckoutEnter(data->hero.actor);
    WindowedCharacter::Open(data->play, data->hit);
    // The last record gives 1.5 x 0.5 = 0.75. If the second record had captured the speed after
    // the first one set it to 0, the result would be 0.
    EXPECT_FLOAT_EQ(data->play->Speed, 0.75f);
    WindowedCharacter::Close(data->play, data->hit);
    EXPECT_FLOAT_EQ(data->play->Speed, 1.5f);
    // The multiplier is read at each start, and 0 stops the play data.
    Multiplier("half", 0.0f);
    WindowedCharacter::Open(data->play, data->hit, 1);
    EXPECT_FLOAT_EQ(data->play->Speed, 0.0f);
    state->CheckoutExit();
}

} // namespace
} // namespace kestrun
