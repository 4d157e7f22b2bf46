// The yard's two-layer health bar (the layer on the side of a change moves
// at once, the other trails it after the follow delay) and the chromatic
// states on the yard's post-process volume. Frames are 0.125 s: the bar's
// animations take two, its follow delay four.

#include <gtest/gtest.h>

#include "engine/render/post_process_volume.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "lab_fixture.h"

namespace kestrun {
namespace {

class YardDisplayTest : public test_support::LabTest {
protected:
    YardDisplayTest() : LabTest("Yard") {}
    float Front() const { return Child("HealthFront")->GetComponent<engine::Slider>()->value(); }
    float Back() const { return Child("HealthBack")->GetComponent<engine::Slider>()->value(); }
    float BarAlpha() const { return Child("HealthBar")->GetComponent<engine::CanvasGroup>()->alpha(); }
    void SetHealth(float value) const { Var<floatCVK>("health")->SetValue(value); }
    // Entered at full health: the background rises, the foreground follows.
    void EnterFull() {
        State("Damage")->CheckoutEnter(actor);
        // Four frames of delay and two of animation bring the trailing layer to its value after
        // six, so eight leave both layers at rest.
        Frames(8);
        ASSERT_FLOAT_EQ(Front(), 1.0f);
        ASSERT_FLOAT_EQ(Back(), 1.0f);
    }
};

TEST_F(YardDisplayTest, ADropMovesTheForegroundAtOnceAndTheBackgroundAfterTheDelay) {
    EnterFull();
    SetHealth(0.4f);
    Frames(2);
    EXPECT_FLOAT_EQ(Front(), 0.4f);
    EXPECT_FLOAT_EQ(Back(), 1.0f);
    // Four frames have passed since the drop, two of them while the foreground moved. The delay
    // counts from the change, not from the end of that movement.
    Frames(2);
    EXPECT_FLOAT_EQ(Back(), 1.0f) << "still within the follow delay";
    Frames(1);
    // One of the two animation frames is done: halfway between 1.0 and 0.4 is 0.7.
    EXPECT_FLOAT_EQ(Back(), 0.7f);
    Frames(1);
    EXPECT_FLOAT_EQ(Back(), 0.4f);
}

TEST_F(YardDisplayTest, ASecondDropWithinTheDelayRestartsTheFollow) {
    EnterFull();
    SetHealth(0.4f);
    Frames(2);
    SetHealth(0.2f);
    Frames(2);
    EXPECT_FLOAT_EQ(Front(), 0.2f);
    Frames(2);
    // Six frames after the first drop the background would already have reached 0.4. It is only
    // four frames after the second drop, so the restarted delay has just run out.
    EXPECT_FLOAT_EQ(Back(), 1.0f) << "the first follow would have moved it by now";
    Frames(2);
    EXPECT_FLOAT_EQ(Back(), 0.2f);
}

TEST_F(YardDisplayTest, ARiseMovesTheBackgroundAtOnceAndTheForegroundAfterTheDelay) {
    EnterFull();
    SetHealth(0.5f);
    // Lets both layers settle at 0.5, so that the rise starts with nothing still trailing.
    Frames(8);
    SetHealth(0.9f);
    Frames(2);
    EXPECT_FLOAT_EQ(Back(), 0.9f);
    EXPECT_FLOAT_EQ(Front(), 0.5f);
    // Six frames since the rise: four of delay and two in which the foreground moves.
    Frames(4);
    EXPECT_FLOAT_EQ(Front(), 0.9f);
}

TEST_F(YardDisplayTest, WithAlphaZeroAtMaxAFullBarFadesOutAndAnyOtherFadesIn) {
    EnterFull();
    EXPECT_FLOAT_EQ(BarAlpha(), 0.0f);
    SetHealth(0.4f);
    Frames(2);
    EXPECT_FLOAT_EQ(BarAlpha(), 1.0f);
}

TEST_F(YardDisplayTest, AReenteredBarStartsFromWhatItShowedAtExit) {
    EnterFull();
    SetHealth(0.4f);
    Frames(2);
    State("Damage")->CheckoutExit();
    // No frame runs between the exit and this check, so the background is set directly and not
    // animated.
    EXPECT_FLOAT_EQ(Back(), 0.4f) << "the background joins the foreground at exit";
    SetHealth(0.1f);
    Frames(4);
    EXPECT_FLOAT_EQ(Front(), 0.4f) << "an exited bar no longer follows";
    // Entering picks up the 0.1 that was set while the bar was out. The foreground moves there
    // from 0.4 in two frames, and the background is still within its delay.
    State("Damage")->CheckoutEnter(actor);
    Frames(2);
    EXPECT_FLOAT_EQ(Front(), 0.1f);
    EXPECT_FLOAT_EQ(Back(), 0.4f);
}

TEST_F(YardDisplayTest, TheChromaticPulseLoopsItsCurveWhileEntered) {
    auto* volume = Child("Volume")->GetComponent<engine::PostProcessVolume>();
    State("Pulse")->CheckoutEnter(actor);
    Frames(2);
    EXPECT_TRUE(volume->chromaticAberration.active);
    // The curve gives 0.5 after 0.25 s and 1 after 0.5 s, where it ends. The check at 0.75 s is
    // 0.25 s into the second round and reads 0.5 again.
    EXPECT_NEAR(volume->chromaticAberration.intensity, 0.5f, 1e-4f);
    Frames(2);
    EXPECT_NEAR(volume->chromaticAberration.intensity, 1.0f, 1e-4f);
    Frames(2);
    EXPECT_NEAR(volume->chromaticAberration.intensity, 0.5f, 1e-4f) << "the timer started over";
    State("Pulse")->CheckoutExit();
    Frames(1);
    // The last value stays on the volume: exiting stops the pulse but does not reset the
    // intensity.
    EXPECT_NEAR(volume->chromaticAberration.intensity, 0.5f, 1e-4f);
}

TEST_F(YardDisplayTest, TheChromaticSetterWritesItsValueAndFinishes) {
    auto* volume = Child("Volume")->GetComponent<engine::PostProcessVolume>();
    State("Fringe")->CheckoutEnter(actor);
    // The value is written on entering, so no frame is needed before the checks.
    EXPECT_TRUE(State("Fringe")->IsFinished());
    EXPECT_TRUE(volume->chromaticAberration.active);
    EXPECT_FLOAT_EQ(volume->chromaticAberration.intensity, 0.3f);
    EXPECT_FLOAT_EQ(volume->weight(), 0.5f) << "the rest of the volume stays as authored";
    // These settings share the volume with the aberration, and the setter must leave them alone.
    EXPECT_TRUE(volume->colorAdjustments.active);
    EXPECT_FLOAT_EQ(volume->colorAdjustments.postExposure, -1.0f);
}

} // namespace
} // namespace kestrun
