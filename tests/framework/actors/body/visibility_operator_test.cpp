// The visibility operator: the show and hide flows, reversal halfway, the
// three updates that end an animation, and completing the current flow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/loop/time.h"
#include "framework/actors/body/visibility_operator.h"

namespace kestrun {
namespace {

using State = VisibilityOperator::State;

// The operator is a plain member and not a component, so nothing updates it but Frame. The
// listeners write into one log, which makes the order between different events testable.
class VisibilityOperatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings = engine::DataAsset::Create<VisibilityOperatorSettings>();
        // Assigned before a test calls Begin, which takes durations from the settings. The
        // listeners below are added early too, because Begin already raises events.
        op.operatorSettings = settings;
        auto& e = op.visibilityEvents;
        e.onFullVisible.AddListener([this] { log.push_back("fullVisible"); });
        e.onFullHidden.AddListener([this] { log.push_back("fullHidden"); });
        e.onStartAppearing.AddListener([this] { log.push_back("startAppearing"); });
        e.onStartHiding.AddListener([this] { log.push_back("startHiding"); });
        e.onBeginHidden.AddListener([this] { log.push_back("beginHidden"); });
        op.onActiveStatusChanged.AddListener([this](bool active) { log.push_back(active ? "active" : "inactive"); });
    }
    // One frame of dt seconds, then the owner's Update.
    bool Frame(float dt) {
        // Time has to move first: Update takes no argument, so it can learn the elapsed time only
        // from the engine's clock.
        engine::Application::Step(dt);
        return op.Update();
    }

    VisibilityOperatorSettings* settings = nullptr;
    VisibilityOperator op;
    std::vector<std::string> log;
};

TEST_F(VisibilityOperatorTest, ShowFromHiddenFollowsTheDefaultCurveAndEndsInThreeUpdates) {
    op.Begin();
    EXPECT_EQ(op.state, State::Hidden);
    EXPECT_EQ(op.showDuration, 0.5f); // taken from the settings
    op.Show();
    EXPECT_EQ(op.state, State::Appearing);
    // 0.25 of 0.5 seconds is half the time, and the default curve gives 0.5 there. The next frame
    // reaches the full 0.5 seconds and ends in Visible, with Update still returning true.
    EXPECT_TRUE(Frame(0.25f));
    EXPECT_NEAR(op.visibilityPercentage, 0.5f, 1e-5f);
    EXPECT_EQ(op.state, State::Appearing);
    EXPECT_TRUE(Frame(0.25f));
    EXPECT_EQ(op.state, State::Visible);
    EXPECT_EQ(op.visibilityPercentage, 1.0f);
    EXPECT_FALSE(Frame(0.02f)); // marks it stopped
    EXPECT_TRUE(op.isStopped);
    EXPECT_TRUE(op.isActive);
    EXPECT_FALSE(Frame(0.02f)); // deactivates
    EXPECT_FALSE(op.isActive);
    // The first two entries come from Begin, the next two from Show. The frame that reaches the
    // end adds fullVisible, and inactive follows two updates later.
    EXPECT_EQ(log, (std::vector<std::string>{"fullHidden", "beginHidden", "startAppearing", "active", "fullVisible",
                                             "inactive"}));
}

TEST_F(VisibilityOperatorTest, HideWhileAppearingRevertsAlongTheShowCurve) {
    op.Begin();
    op.Show();
    // Puts the animation 0.2 seconds into its 0.5, so there is some way to go back.
    Frame(0.2f);
    const float reached = op.visibilityPercentage;
    op.Hide();
    EXPECT_EQ(op.state, State::RevertingAppear);
    EXPECT_TRUE(op.IsDisappearing());
    // Turning round does not switch to the hide flow: the state disappears, yet still belongs to
    // the appear flow.
    EXPECT_TRUE(op.IsAppearFlow());
    Frame(0.1f);
    EXPECT_LT(op.visibilityPercentage, reached);
    // About 0.1 seconds are left after the first frame back. The loop allows a few frames more for
    // rounding but stops as soon as Hidden is reached.
    for (int i = 0; i < 3 && op.state != State::Hidden; ++i) Frame(0.1f);
    EXPECT_EQ(op.state, State::Hidden);
    EXPECT_EQ(op.visibilityPercentage, 0.0f);
}

TEST_F(VisibilityOperatorTest, ShowWhileVisibleDoesNothing) {
    // Read by Begin, so it is set first; the events Begin raises are then cleared from the log.
    op.visibleAtStart = true;
    op.Begin();
    log.clear();
    op.Show();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(op.isActive);
    op.ToggleVisibility();
    EXPECT_EQ(op.state, State::Hiding);
    EXPECT_EQ(log, (std::vector<std::string>{"startHiding", "active"}));
}

TEST_F(VisibilityOperatorTest, CompleteCurrentJumpsToTheEndAndTheNextUpdateSettles) {
    op.Begin();
    op.Show();
    // Moves the percentage to its end but leaves the state alone. The change to Visible is made by
    // the next Update.
    op.CompleteCurrent();
    EXPECT_EQ(op.visibilityPercentage, 1.0f);
    EXPECT_EQ(op.state, State::Appearing);
    Frame(0.02f);
    EXPECT_EQ(op.state, State::Visible);
}

// A curve that never reaches its end value never ends the animation.
TEST_F(VisibilityOperatorTest, ACurveShortOfItsEndNeverFinishes) {
    // With the settings in use, Begin would replace the values set by hand here.
    op.useDataSettings = false;
    op.showDuration = op.hideDuration = 0.5f;
    op.showCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.9f);
    op.Begin();
    op.Show();
    // 60 frames of 0.02 are 1.2 seconds, more than twice the duration. The percentage holds at the
    // curve's last value, 0.9, and the state stays Appearing.
    for (int i = 0; i < 60; ++i) Frame(0.02f);
    EXPECT_EQ(op.state, State::Appearing);
    EXPECT_NEAR(op.visibilityPercentage, 0.9f, 1e-6f);
}

TEST_F(VisibilityOperatorTest, SettingThePercentagePlacesTheElapsedTimeSilently) {
    op.Begin();
    op.Show();
    log.clear();
    // Works backwards from percentage to time: 0.5 lies halfway along the default curve, so 0.25
    // of 0.5 seconds have passed. The log was cleared after Show, so an event raised here would
    // show up.
    op.SetVisibilityPercentage(0.5f);
    EXPECT_NEAR(op.elapsedShowTime, 0.25f, 1e-4f);
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace kestrun
