// The path-finding calculators' own rules: re-planning on scaled time, no
// destination, one-point paths and arrival events, the acceleration and
// braking numbers, the light destination setter, the empty batched job
// and SetPath misuse.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/diagnostics/errors.h"
#include "engine/navigation/density_job.h"
#include "engine/navigation/local_avoidance_agent.h"
#include "engine/navigation/navigation_world.h"
#include "pathfinding_fixture.h"

namespace kestrun::pathfinding_test {
namespace {

using engine::Vector3;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A returned path made by hand, as another seeker or a test would hand it over.
std::shared_ptr<engine::Path> Returned(std::vector<Vector3> points, engine::PathKind kind = engine::PathKind::StartEnd) {
    // An empty vector has no front() or back(), so both ends fall back to the origin. The ends are
    // read before the points are moved away in the next statement.
    auto path = engine::Path::Construct(points.empty() ? Vector3::Zero() : points.front(),
                                        points.empty() ? Vector3::Zero() : points.back(), kind);
    // The path is completed by hand, without a seeker or a search, so a calculator given it can
    // take it at once instead of waiting for a delivery.
    path->Succeed(std::move(points), true, std::nullopt);
    return path;
}

// Every test starts with an agent at the origin, since CheckoutEnter needs the actor, and both the
// seeker and the body exist only after MakeAgent. Tests either enter a state and let the loop
// drive it, or build a bare PathfindingCalculatorLite and call its methods by hand.
class Calculators : public PathfindingTest {
protected:
    void SetUp() override {
        PathfindingTest::SetUp();
        MakeAgent({0, 0, 0});
    }
    // Only the calculator is entered, not the move mind that AddFullStates builds beside it.
    // Entering the mind would write moveSpeed (0.4) over maxSpeed, and the tests here that set
    // maxSpeed to 10 would measure something else.
    PathfindingCalculator* EnteredFull() {
        PathfindingCalculator* full = AddFullStates();
        full->CheckoutEnter(actor);
        return full;
    }
    // The calculator lives in the state component on the "Steer" object, so the reference is good
    // for as long as that component is.
    PathfindingCalculatorLite& EnteredLite() {
        PathfindingCalculatorState* state = AddLightState();
        state->CheckoutEnter(actor);
        return state->Calculator();
    }
};

TEST_F(Calculators, TheFullOneReplansEvery04SecondsOfScaledTimeAndNeverAtTimeScaleZero) {
    PathfindingCalculator* full = EnteredFull();
    full->SetDestination({5, 0, 0});
    int searches = 0;
    full->onSearchPath = Action<>([&] { ++searches; });
    Frames(20); // 2 s in frames of 0.1 s
    // 2 s divided by the 0.4 s interval gives 5 searches.
    EXPECT_EQ(searches, 5);
    engine::Time::SetTimeScale(0.0f);
    Frames(20);
    EXPECT_EQ(searches, 5);
    engine::Time::SetTimeScale(0.5f);
    Frames(20); // 1 s of scaled time
    // One scaled second holds two full intervals of 0.4 s, so the count goes from 5 to 7. Unscaled
    // time would have added 5.
    EXPECT_EQ(searches, 7);
}

TEST_F(Calculators, TheLightOneReplansEvery04SecondsOfScaledTimeAndNeverAtTimeScaleZero) {
    PathfindingCalculatorLite& lite = EnteredLite();
    // The light state takes its target from the blackboard, so the variable is set here rather
    // than the calculator's destination.
    Set(moveTargetKey, Vector3(5, 0, 0));
    int searches = 0;
    lite.onSearchPath() = Action<>([&] { ++searches; });
    Frames(20);
    // Fifty steps of 0.02 s make 0.4 s only up to rounding.
    EXPECT_GE(searches, 4);
    EXPECT_LE(searches, 5);
    // The count may be 4 or 5, so the frozen frames are compared with the number actually reached.
    const int before = searches;
    engine::Time::SetTimeScale(0.0f);
    Frames(20);
    EXPECT_EQ(searches, before);
}

TEST_F(Calculators, NoRequestIsMadeWhileTheDestinationsXIsInfinite) {
    PathfindingCalculator* full = EnteredFull();
    PathfindingCalculatorLite lite;
    // No state wires this calculator, so the seeker and the transform are handed over by hand.
    // Both calculators share one seeker, which lets a single check at the end cover them both.
    lite.Seeker = seeker;
    lite.MovementTransform = body->transform();
    int searches = 0;
    full->onSearchPath = Action<>([&] { ++searches; });
    lite.onSearchPath() = Action<>([&] { ++searches; });
    full->SetDestination({kInfinity, 0, 0});
    lite.SetDestination({kInfinity, 0, 0});
    // Calling SearchPath directly shows that the request itself is refused, not merely that the
    // re-plan timer holds back.
    for (int i = 0; i < 3; ++i) {
        full->SearchPath();
        lite.SearchPath();
    }
    Frames(20);
    EXPECT_EQ(searches, 0);
    EXPECT_FALSE(full->pathPending());
    // A null current path means that neither calculator started anything on the shared seeker.
    EXPECT_EQ(seeker->GetCurrentPath(), nullptr);
}

TEST_F(Calculators, AOnePointPathIsTwoEqualPointsAndRaisesTargetReachedAtEveryReplanWhileStandingThere) {
    PathfindingCalculator* full = EnteredFull();
    int reached = 0;
    full->AddOnTargetReachedListener(Action<>([&] { ++reached; }));
    // The path is already complete, so SetPath processes it inside the call: the event count is 1
    // before a single frame has run.
    full->SetPath(Returned({{0, 0, 0}}));
    EXPECT_TRUE(full->interpolator().valid());
    EXPECT_EQ(full->interpolator().endPoint(), Vector3::Zero());
    EXPECT_TRUE(full->reachedEndOfPath());
    EXPECT_EQ(reached, 1);
    // Standing at the destination: every re-plan's path raises it again.
    full->SetDestination(body->position());
    Frames(12); // 1.2 s: three re-plans
    // One event from SetPath and one from each of the three re-plans make 1 + 3 = 4.
    EXPECT_EQ(reached, 4);
}

TEST_F(Calculators, TheLightOnesOnePointPathRaisesTargetReachedFromThePathItself) {
    PathfindingCalculatorLite lite;
    lite.MovementTransform = body->transform();
    int reached = 0;
    lite.AddOnTargetReachedListener(Action<>([&] { ++reached; }));
    // The point lies 0.3 from the body, so arrival is decided by a distance and not by equal
    // positions. The temporary pointer ends with this statement, so the calculator must have
    // secured what it needs from the path during the call.
    lite.OnPathComplete(*Returned({{0.3f, 0, 0}}));
    EXPECT_TRUE(lite.interpolator().valid());
    EXPECT_TRUE(lite.reachedEndOfPath());
    EXPECT_EQ(reached, 1);
    // Within MovementUpdate it is raised only when reachedEndOfPath turns true.
    lite.MovementUpdate(0.02f);
    EXPECT_EQ(reached, 1);
}

// Both calculators start from rest and take one step of 0.02 s, so the speed after it shows the
// acceleration directly: 25 x 0.02 = 0.5. The 50 unit path keeps its end far from this first step.
TEST_F(Calculators, AMaximumAccelerationOfMinus25AtSpeed10Is25PerSecondSquared) {
    // Full: max speed 10 from the variable and a speed factor of 1.
    Set(maxSpeedKey, 10.0f);
    PathfindingCalculator* full = EnteredFull();
    full->SetPath(Returned({{0, 0, 0}, {50, 0, 0}}));
    Vector3 position;
    engine::Quaternion rotation;
    full->MovementUpdate(0.02f, position, rotation);
    EXPECT_NEAR(full->Velocity2D().Magnitude(), 25.0f * 0.02f, 1e-4f);
    // The returned position is still the origin although the velocity is no longer zero after this
    // step.
    EXPECT_EQ(position, Vector3::Zero());
    // Light: MaxSpeed 10 x SpeedFactor 1 by default.
    PathfindingCalculatorLite lite;
    lite.MovementTransform = body->transform();
    lite.OnPathComplete(*Returned({{0, 0, 0}, {50, 0, 0}}));
    lite.MovementUpdate(0.02f);
    EXPECT_NEAR(lite.Velocity2D().Magnitude(), 25.0f * 0.02f, 1e-4f);
    // The path runs along +x, so the whole speed of 0.5 must appear in x. The magnitude alone
    // would accept a wrong direction.
    EXPECT_NEAR(lite.Velocity2D().x, 0.5f, 1e-4f);
}

// Both calculators are brought to the same speed, lose their path, and take one more step. The
// remaining speeds then show how differently they brake.
TEST_F(Calculators, BrakingLimitsTheFullOneTo004OfItsTopSpeedAndTheLightOneToAllOfIt) {
    Set(maxSpeedKey, 10.0f);
    PathfindingCalculator* full = EnteredFull();
    full->SetPath(Returned({{0, 0, 0}, {50, 0, 0}}));
    PathfindingCalculatorLite lite;
    lite.MovementTransform = body->transform();
    lite.OnPathComplete(*Returned({{0, 0, 0}, {50, 0, 0}}));
    Vector3 position;
    engine::Quaternion rotation;
    // Each step adds 25 x 0.02 = 0.5, so ten steps give 5. That is half the top speed of 10, so
    // the speed limit plays no part yet.
    for (int i = 0; i < 10; ++i) {
        full->MovementUpdate(0.02f, position, rotation);
        lite.MovementUpdate(0.02f);
    }
    // These are assertions because the braking numbers below hold only when both start from 5.
    ASSERT_NEAR(full->Velocity2D().Magnitude(), 5.0f, 1e-3f);
    ASSERT_NEAR(lite.Velocity2D().Magnitude(), 5.0f, 1e-3f);
    // A path without points leaves no valid path: both brake.
    full->SetPath(Returned({}));
    lite.OnPathComplete(*Returned({}));
    full->MovementUpdate(0.02f, position, rotation);
    lite.MovementUpdate(0.02f);
    // The limit cuts the full calculator from 5 to 0.04 x 10 = 0.4 within one step, far more than
    // its acceleration could remove.
    EXPECT_NEAR(full->Velocity2D().Magnitude(), 0.04f * 10.0f, 1e-4f);
    // The light calculator's limit is still the whole top speed of 10, so only the deceleration
    // shows: 5 - 0.5 = 4.5.
    EXPECT_NEAR(lite.Velocity2D().Magnitude(), 5.0f - 25.0f * 0.02f, 1e-4f);
}

TEST_F(Calculators, WithoutASpeedFactorTheFullOneDoesNotMove) {
    Set(maxSpeedKey, 10.0f);
    PathfindingCalculator* full = EnteredFull();
    // This replaces the factor of 1 given by AddFullStates. The top speed becomes 10 x 0 = 0, so
    // the speed is exactly zero and can be compared without a tolerance.
    full->SetDefaultSpeedFactor(0.0f);
    full->SetPath(Returned({{0, 0, 0}, {50, 0, 0}}));
    Vector3 position;
    engine::Quaternion rotation;
    full->MovementUpdate(0.02f, position, rotation);
    EXPECT_EQ(full->Velocity2D().Magnitude(), 0.0f);
}

// The crowding behaviour's reachedDestination flag serves as the probe: a destination that is
// really set clears it, so a flag that survives shows that the setter returned early.
TEST_F(Calculators, TheLightDestinationSetterIgnoresAnEqualValue) {
    auto* agent = body->sceneObject()->AddComponent<engine::LocalAvoidanceAgent>();
    PathfindingCalculatorLite lite;
    lite.MovementTransform = body->transform();
    lite.RVOController = agent;
    lite.SetDestination({4, 0, 0});
    // Held by reference, so the later checks see what SetDestination does to the calculator's own
    // behaviour object.
    engine::DestinationCrowdedBehavior& crowding = lite.rvoDensityBehavior();
    bool stopped = false;
    float priority = 1.0f;
    float flow = 0.0f;
    crowding.Update(true, stopped, priority, flow);
    // Without a flag that is set first, the check after the equal value would prove nothing.
    ASSERT_TRUE(crowding.reachedDestination());
    lite.SetDestination({4, 0, 0});
    EXPECT_TRUE(crowding.reachedDestination()) << "an equal value touches nothing";
    // Only z differs, so the comparison must cover more than x. The new value clears the flag and
    // is passed on to the crowding behaviour.
    lite.SetDestination({4, 0, 1});
    EXPECT_FALSE(crowding.reachedDestination());
    EXPECT_EQ(crowding.destination(), Vector3(4, 0, 1));
}

TEST_F(Calculators, TheBatchedStepMakesCompletesAndDisposesAnEmptyJob) {
    // The counters are running totals shared by all jobs, so the test compares differences and not
    // absolute values.
    const auto before = engine::DensityJob::counters();
    PathfindingCalculatorLite::UpdateBatched({}, 0, engine::BatchedEvent::FixedUpdate);
    auto after = engine::DensityJob::counters();
    EXPECT_EQ(after.made - before.made, 1);
    EXPECT_EQ(after.completed - before.completed, 1);
    EXPECT_EQ(after.disposed - before.disposed, 1);
    // In the loop too, once the last light calculator has left.
    PathfindingCalculatorState* state = AddLightState();
    state->CheckoutEnter(actor);
    // Leaving straight after entering empties the batch again, yet the loop goes on making and
    // disposing a job in each physics step.
    state->CheckoutExit();
    Frames(1); // five physics steps
    const auto loop = engine::DensityJob::counters();
    EXPECT_EQ(loop.made - after.made, 5);
    EXPECT_EQ(loop.disposed - after.disposed, 5);
}

TEST_F(Calculators, SetPathMisuseIsAnArgumentError) {
    PathfindingCalculator* full = EnteredFull();
    // Still being calculated.
    const auto queued = seeker->StartPath({0, 0, 0}, {3, 0, 0});
    try {
        full->SetPath(queued);
        // FAIL returns from the test, so a call that does not throw stops here instead of running
        // on with a path in the wrong state.
        FAIL() << "a path under way was taken";
    } catch (const engine::ArgumentError& error) {
        EXPECT_NE(std::string(error.what()).find("has been started, but is not yet finished"), std::string::npos);
    }
    // The seeker's own returned path reaches the calculator anyway.
    engine::NavigationWorld::CompletePendingPaths();
    // The seeker finishes the path and delivers it to the calculator, which listens to it. Handing
    // the same path over again is therefore refused, with a different message from the unfinished
    // case.
    try {
        full->SetPath(queued);
        FAIL() << "the seeker's own path was taken twice";
    } catch (const engine::ArgumentError& error) {
        EXPECT_NE(std::string(error.what()).find("listens for all paths the Seeker finishes"), std::string::npos);
    }
    // A created path is started on the seeker and delivered by its callback.
    const auto created = engine::Path::Construct({0, 0, 0}, {2, 0, 0});
    // This path was constructed but not started, which is the case SetPath accepts by starting it
    // itself. It stays pending until the pending paths are completed.
    full->SetPath(created);
    EXPECT_TRUE(full->pathPending());
    EXPECT_EQ(seeker->GetCurrentPath(), created);
    engine::NavigationWorld::CompletePendingPaths();
    EXPECT_FALSE(full->pathPending());
    EXPECT_EQ(full->CurrentPath(), created);
    // One claim is the calculator's own hold on its current path. A count of 2 would mean it
    // claimed the path both when starting it and when receiving it.
    EXPECT_EQ(created->claimCount(), 1);
    // A special path kind is refused; null clears.
    EXPECT_THROW(full->OnPathComplete(*Returned({{0, 0, 0}, {1, 0, 0}}, engine::PathKind::Special)),
                 engine::InvalidOperationError);
    // Clearing also resets reachedEndOfPath, so no arrival is left over from the old path.
    full->SetPath(nullptr);
    EXPECT_FALSE(full->interpolator().valid());
    EXPECT_FALSE(full->reachedEndOfPath());
}

// claimCount is separate from the shared_ptr count: the test itself holds both paths, and still
// the failed one must end at 0. The good path must stay at 1, neither released nor claimed a
// second time.
TEST_F(Calculators, AFailedPathIsReleasedAndTheOldOneStays) {
    PathfindingCalculator* full = EnteredFull();
    const auto good = Returned({{0, 0, 0}, {5, 0, 0}});
    full->SetPath(good);
    auto bad = engine::Path::Construct({0, 0, 0}, {9, 0, 9});
    bad->Fail("No path");
    full->SetPath(bad);
    EXPECT_EQ(full->CurrentPath(), good);
    EXPECT_EQ(bad->claimCount(), 0);
    EXPECT_EQ(good->claimCount(), 1);
    EXPECT_TRUE(full->interpolator().valid());
}

} // namespace
} // namespace kestrun::pathfinding_test
