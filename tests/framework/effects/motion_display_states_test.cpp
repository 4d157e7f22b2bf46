// The motion and display states of the yard: the speed's dead zone, the
// scale's floor at 0, an exact follow, the slider's empty range and the
// switches that change only what may change.

#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "framework/foundation/events/event_signal_container.h"
#include "lab_fixture.h"

namespace kestrun {
namespace {

class YardTest : public test_support::LabTest {
protected:
    YardTest() : LabTest("Yard") {}
};

// The speed given to the body and the value the variable should then hold.
struct SpeedCase {
    float speed;
    float read;
};

class SpeedDeadZoneTest : public YardTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedDeadZoneTest, ASpeedBelowTheThresholdReadsAsRest) {
    auto* body = Child("Crate")->GetComponent<engine::Rigidbody>();
    // The enter alone has to write the variable, as no frame is stepped before it is read.
    body->SetVelocity({0, 0, GetParam().speed});
    State("Speed")->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(Var<floatCVK>("speed")->Value(), GetParam().read);
}

// 0.05 reads as 0 while 0.2 passes unchanged, so the threshold lies between them and is not
// subtracted from speeds above it.
INSTANTIATE_TEST_SUITE_P(Speeds, SpeedDeadZoneTest,
                         testing::Values(SpeedCase{0.05f, 0.0f}, SpeedCase{0.2f, 0.2f}, SpeedCase{0.0f, 0.0f}));

// The scale is the float minus 1, floored at 0: 2 gives 1, 0.5 gives -0.5 and so 0, 4 gives 3. No
// frame is stepped, so the state has to react to the change of the variable itself.
TEST_F(YardTest, TheScaleFollowsItsFloatNeverBelowZeroAndComesBackAtExit) {
    engine::Transform* follower = Child("Follower")->transform();
    State("Scale")->CheckoutEnter(actor); // 2 - 1
    EXPECT_EQ(follower->localScale(), engine::Vector3(1, 1, 1));
    Var<floatCVK>("size")->SetValue(0.5f); // negative: 0
    EXPECT_EQ(follower->localScale(), engine::Vector3::Zero());
    Var<floatCVK>("size")->SetValue(4.0f);
    EXPECT_EQ(follower->localScale(), engine::Vector3(3, 3, 3));
    State("Scale")->CheckoutExit();
    EXPECT_EQ(follower->localScale(), engine::Vector3::One());
}

TEST_F(YardTest, AnUnsmoothedFollowLandsExactlyOnTheLeaderEachStep) {
    engine::Transform* leader = Child("Leader")->transform();
    engine::Transform* follower = Child("Follower")->transform();
    State("Sync")->CheckoutEnter(actor);
    Frames(1);
    EXPECT_EQ(follower->position(), leader->position());
    // A second, distant position shows that the follower jumps there in one step instead of easing
    // toward it.
    leader->SetPosition({-3, 0, 7});
    Frames(1);
    EXPECT_EQ(follower->position(), engine::Vector3(-3, 0, 7));
    State("Sync")->CheckoutExit();
    // The leader moves once more after the exit, and the follower has to stay at the last place it
    // reached.
    leader->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(follower->position(), engine::Vector3(-3, 0, 7));
}

// A plain fraction over an empty range would divide zero by zero, so the state has to choose a
// value, and that value is full.
TEST_F(YardTest, ASliderOverAnEmptyRangeAtZeroShowsFull) {
    State("Slider")->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(Child("Bar")->GetComponent<engine::Slider>()->value(), 1.0f);
}

TEST_F(YardTest, TheSwitchesChangeOnlyWhatMayChange) {
    auto* group = Child("Panel")->GetComponent<engine::CanvasGroup>();
    State("Groups")->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_TRUE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(group->ignoreParentGroups);

    auto* image = Child("Icon")->GetComponent<engine::Image>();
    State("Images")->CheckoutEnter(actor);
    // Red stays at 1 while alpha goes to 0.5, so the switch does not write the whole colour.
    EXPECT_FLOAT_EQ(image->color.r, 1.0f);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
}

TEST_F(YardTest, TheEventSwitchActsOnEachRaiseWhileEnteredAndLeavesUnchangeableFlags) {
    auto* group = Child("Panel")->GetComponent<engine::CanvasGroup>();
    // The raise below reaches the state only if both hold the same loaded container.
    auto* flash = engine::Resources::Load<EventSignalContainer<>>("events/Flash.asset.json");
    MonoStateComponent* state = State("FlashGroups");
    state->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f); // nothing before a raise
    flash->Raise();
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
    EXPECT_FALSE(group->ignoreParentGroups);
    state->CheckoutExit();
    // Alpha is put back by hand, so a state still listening after its exit would show up as 0.75.
    group->SetAlpha(1.0f);
    flash->Raise();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

} // namespace
} // namespace kestrun
