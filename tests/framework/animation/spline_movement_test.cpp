// Spline movement: a body steered along a real spline each physics step,
// the end looked for one step ahead, stop-at-end pinning the distance, a
// loop reporting its end once, speed 0 holding the body; and the two
// states over it.

#include <gtest/gtest.h>

#include <vector>

#include "animation_test_support.h"
#include "engine/core/loop/time.h"
#include "engine/physics/collider.h"
#include "framework/animation/splines/spline_rigidbody_movement.h"
#include "framework/animation/splines/spline_states.h"

namespace kestrun {
namespace {

using namespace test_support;

// A cart follows a straight track of length 10 along z, so the distance travelled and the z
// position can be compared directly. The box collider and the rigidbody make it a real physics
// body.
class SplineMovementTest : public testing::Test {
protected:
    void SetUp() override {
        track = engine::SceneObject::Create("Track")->AddComponent<engine::Spline>();
        track->SetPoints({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
        engine::SceneObject* cart = engine::SceneObject::Create("Cart");
        cart->AddComponent<engine::BoxCollider>();
        body = cart->AddComponent<engine::Rigidbody>();
        // With gravity off, the spline movement is the one thing that drives the cart.
        body->useGravity = false;
        movement = cart->AddComponent<SplineRigidbodyMovement>();
        movement->Set(track, body, 0.0f);
        // Counts the end events, so the tests can tell a single report from one repeated in later
        // steps or laps.
        movement->onEndReached.AddListener([this] { ++ends; });
    }
    // One frame of one physics step.
    static void Step() { engine::Application::Step(engine::Time::fixedDeltaTime()); }

    // Member initialisers run before SetUp, so the scene is active by the time the track and the
    // cart are created.
    engine::Scene* scene = ActiveScene("spline");
    engine::Spline* track = nullptr;
    engine::Rigidbody* body = nullptr;
    SplineRigidbodyMovement* movement = nullptr;
    int ends = 0;
};

TEST_F(SplineMovementTest, WithStopAtEndTheBodyComesToRestAtTheLastPoint) {
    // Stop-at-end is not requested here because it is on by default; the loop test has to turn it
    // off.
    movement->SetMoveSpeed(5.0f); // 0.1 along the track per step of 0.02 s
    int steps = 0;
    // The bound of 200 ends the test with a failed count if the end is never reported.
    while (!movement->IsAtEnd() && steps < 200) {
        Step();
        ++steps;
    }
    // The step whose advance would reach 10 counts as the end: the 100th.
    EXPECT_EQ(steps, 100);
    // The distance is pinned to the track's length, so rounding over 100 additions of 0.1 leaves
    // no trace.
    EXPECT_FLOAT_EQ(movement->TraveledDistance(), 10.0f);
    EXPECT_FALSE(movement->CanMove());
    EXPECT_EQ(ends, 1);
    // The distance runs ahead of the body: the movement has already ended at 10 while the body
    // still has a little way to go.
    EXPECT_LT(body->position().z, 10.0f);
    std::vector<float> speeds;
    for (int i = 0; i < 30; ++i) {
        Step();
        speeds.push_back(body->velocity().Magnitude());
    }
    // Each speed must be lower than the one before, so the body settles on the end point without
    // overshooting and speeding up again.
    for (size_t i = 1; i < speeds.size(); ++i) EXPECT_LT(speeds[i], speeds[i - 1]);
    EXPECT_NEAR(body->position().z, 10.0f, 0.05f);
    EXPECT_FLOAT_EQ(movement->Percentage(), 1.0f);
    EXPECT_EQ(ends, 1);
}

TEST_F(SplineMovementTest, TheEndIsSeenOneStepAhead) {
    movement->Set(track, body, 9.95f);
    movement->SetMoveSpeed(5.0f);
    Step();
    EXPECT_TRUE(movement->IsAtEnd()); // 9.95 + 0.1 would pass 10
    EXPECT_EQ(ends, 1);
}

TEST_F(SplineMovementTest, ALoopStartsAgainAndReportsTheEndOfTheFirstLapOnly) {
    // Without stop-at-end the distance wraps to the start instead of being pinned, and the
    // movement stays able to run.
    movement->SetStopAtEnd(false);
    movement->SetMoveSpeed(25.0f); // 0.5 per step: a lap in 20 steps
    std::vector<int> atEnd;
    for (int i = 1; i <= 50; ++i) {
        Step();
        if (movement->IsAtEnd()) atEnd.push_back(i);
    }
    // IsAtEnd is true only in the step that completes a lap, at 20 and at 40, and false again in
    // the next one.
    EXPECT_EQ(atEnd, (std::vector<int>{20, 40}));
    EXPECT_EQ(ends, 1);
    // 50 steps of 0.5 make 25, which is two laps of 10 and 5 over.
    EXPECT_NEAR(movement->TraveledDistance(), 5.0f, 1e-3f);
    EXPECT_TRUE(movement->CanMove());
}

TEST_F(SplineMovementTest, ASpeedOfZeroHoldsTheBodyWhereItIs) {
    movement->SetMoveSpeed(5.0f);
    for (int i = 0; i < 10; ++i) Step();
    movement->SetMoveSpeed(0.0f);
    const float travelled = movement->TraveledDistance();
    Step();
    // The velocity is set to zero in the first step after the change, with no slowing down, so an
    // exact comparison works.
    EXPECT_EQ(body->velocity(), engine::Vector3::Zero());
    Step();
    EXPECT_FLOAT_EQ(movement->TraveledDistance(), travelled);
}

TEST_F(SplineMovementTest, TheStatesDriveTheSpeedByTheCurveAndRaiseTheFlagAtTheEnd) {
    Character rider{"Rider"};
    auto* movementKey = MakeKey<SplineRigidbodyMovementCVK>("movement");
    auto* speedKey = MakeKey<floatCVK>("baseSpeed");
    auto* trackKey = MakeKey<SceneObjectCVK>("track");
    auto* curveKey = MakeKey<AnimationCurveCVK>("speedCurve");
    auto* doneKey = MakeKey<boolCVK>("done");
    // The movement, base speed, track and flag go into the rider's blackboard, while the curve
    // goes into the track's own. The speed state must therefore find the track through its key
    // first and then read the curve there.
    rider.board->SetValueOrCreateNewAndSet(*movementKey, engine::Boxed::Of(SplineRigidbodyMovementRef(movement)));
    rider.board->SetValueOrCreateNewAndSet(*speedKey, engine::Boxed::Of(10.0f));
    rider.board->SetValueOrCreateNewAndSet(*trackKey, engine::Boxed::Of(engine::Ref<engine::SceneObject>(track->sceneObject())));
    // The flag starts as true, so finding it false after entering proves that the finish state
    // resets it.
    rider.board->SetValueOrCreateNewAndSet(*doneKey, engine::Boxed::Of(true));
    auto* trackBoard = track->sceneObject()->AddComponent<VariableBlackboard>();
    trackBoard->InitializeStandard();
    // The curve rises from 0.5 at the start to 1.5 at the end, so its value at any point is 0.5
    // plus the fraction travelled.
    trackBoard->SetValueOrCreateNewAndSet(*curveKey, engine::Boxed::Of(engine::AnimationCurve::Linear(0, 0.5f, 1, 1.5f)));

    auto* speed = engine::SceneObject::Create("Speed")->AddComponent<SplineMovementState>();
    speed->SetKeys(movementKey, speedKey, trackKey, curveKey);
    auto* finish = engine::SceneObject::Create("Finish")->AddComponent<OnSplineControllerFinishSetBoolState>();
    finish->SetKeys(movementKey, doneKey);
    speed->CheckoutEnter(rider.actor);
    finish->CheckoutEnter(rider.actor);
    EXPECT_FLOAT_EQ(movement->MoveSpeed(), 5.0f); // 10 x curve(0)
    EXPECT_FALSE(doneKey->Get(rider.board)->Value());
    for (int i = 0; i < 25; ++i) Step();
    // The speed follows the curve as the cart advances: at 30 percent of the track, for example,
    // it is 10 x (0.5 + 0.3) = 8.
    EXPECT_NEAR(movement->MoveSpeed(), 10.0f * (0.5f + movement->Percentage()), 0.11f);

    // Leaving the speed state stops the advance.
    speed->CheckoutExit();
    EXPECT_FLOAT_EQ(movement->MoveSpeed(), 0.0f);
    const float held = movement->TraveledDistance();
    Step();
    EXPECT_FLOAT_EQ(movement->TraveledDistance(), held);
    // Stopping part way is not an arrival, so the finish state, still entered, leaves the flag
    // alone.
    EXPECT_FALSE(doneKey->Get(rider.board)->Value());

    // Entering again restores a speed from the curve at the held distance, so the cart goes on
    // from there and not from the start.
    speed->CheckoutEnter(rider.actor);
    for (int i = 0; i < 100 && !movement->IsAtEnd(); ++i) Step();
    EXPECT_TRUE(doneKey->Get(rider.board)->Value());
    finish->CheckoutExit();
}

} // namespace
} // namespace kestrun
