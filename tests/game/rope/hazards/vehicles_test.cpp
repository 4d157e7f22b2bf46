// The train, boat and plane on real bodies: what each does differently
// from the car at preparation, at the start, when stopped and at the end.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "game/rope/hazards/vehicle_stop_targets.h"
#include "hazard_level.h"

namespace game::test {
namespace {

using engine::Vector3;

// Returns the vehicle still inactive: the caller sets the fields of its own type and then
// activates the object, so that waking sees them. It shares the level's events and hazard list, so
// raising an event also reaches the level's car. Gravity is off by default, since the tests place
// vehicles 5 above the road with nothing beneath to carry them.
template <class T>
T* MakeVehicle(HazardLevel& level, Vector3 position, Vector3 startVelocity, bool gravity = false) {
    engine::SceneObject* o = engine::SceneObject::Create("Vehicle");
    o->SetActive(false);
    o->transform()->SetPosition(position);
    o->AddComponent<engine::BoxCollider>()->size = {1, 1, 2};
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->useGravity = gravity;
    engine::SceneObject* model = engine::SceneObject::Create("Model");
    model->transform()->SetParent(o->transform(), false);
    T* vehicle = o->AddComponent<T>();
    vehicle->StartVelocity = startVelocity;
    vehicle->Model = model->transform();
    vehicle->StopTargets = level.stopTargets;
    vehicle->SimulationStartedEvent = level.simulationStarted;
    vehicle->PrepareToSimulationEvent = level.prepareSimulation;
    vehicle->LevelSuccedEvent = level.levelSucceed;
    vehicle->HitEvent = level.hit;
    vehicle->ResetEvent = level.resetGame;
    vehicle->PrepareAnimationDuration = 0.5f;
    return vehicle;
}

TEST(Vehicles, ATrainMovingOnPrepareIgnoresTheStartsMove) {
    HazardLevel level;
    auto* train = MakeVehicle<TrainStopTarget>(level, {-10, 5, 10}, {0, 0, 4});
    train->MoveAnimation = false;
    train->MoveOnPrepare = true;
    train->sceneObject()->SetActive(true);
    RopeLevel::Step(1);
    // The checks follow without a step, so the train has to turn dynamic and take its speed inside
    // the event call.
    level.prepareSimulation->Raise();
    EXPECT_FALSE(train->body()->isKinematic);
    EXPECT_EQ(train->body()->velocity(), (Vector3{0, 0, 4})) << "already moving at preparation";
    // A speed other than StartVelocity, so a start that wrote the velocity again would show as 4
    // instead of 1.
    train->body()->SetVelocity({0, 0, 1});
    level.Start();
    EXPECT_EQ(train->body()->velocity(), (Vector3{0, 0, 1})) << "the start moves nothing";
    EXPECT_TRUE(train->isStarted());
    level.levelSucceed->Raise();
    EXPECT_FLOAT_EQ(train->body()->drag, 0.5f);
    level.resetGame->Raise();
    EXPECT_FALSE(train->isStarted()) << "a reset train is not started";
    EXPECT_FALSE(train->IsStopped());
}

TEST(Vehicles, ABoatWithUseForwardMovesAlongItsHeadingAndBrakesWhenStopped) {
    HazardLevel level;
    auto* boat = MakeVehicle<BoatStopTarget>(level, {-10, 5, 10}, {0, 0, 3});
    boat->UseForward = true;
    boat->MoveAnimation = false;
    // Turned by 90 degrees about y, forward points along +x. The authored (0, 0, 3) has length 3,
    // so the start has to give (3, 0, 0), and the tolerance covers rounding in the rotation.
    boat->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    boat->sceneObject()->SetActive(true);
    RopeLevel::Step(1);
    level.Start();
    EXPECT_NEAR(boat->body()->velocity().x, 3.0f, 1e-4f) << "turned to the heading, at the authored speed";
    EXPECT_NEAR(boat->body()->velocity().z, 0.0f, 1e-4f);
    EXPECT_FALSE(boat->IsStopped());
    // Backwards along the boat's own heading, which is now the x axis; a check on world z would
    // find no clear motion here.
    boat->body()->SetVelocity({-0.5f, 0, 0});
    EXPECT_TRUE(boat->IsStopped());
    // No step runs after the query, so the drag of 4 must be in place as soon as IsStopped has
    // answered true. The hit below then replaces it with 1.
    EXPECT_FLOAT_EQ(boat->body()->drag, 4.0f);
    level.hit->Raise(engine::Boxed::Of(Vector3{}));
    EXPECT_FLOAT_EQ(boat->body()->drag, 1.0f);
    level.levelSucceed->Raise();
    // The body still moves backwards, so it is the success event and not the velocity that changes
    // the answer.
    EXPECT_FALSE(boat->IsStopped()) << "with StopOnLevelSucceed it answers false from then on";
}

TEST(Vehicles, ABoatIsHeldLevelOnItsSamplePoints) {
    HazardLevel level;
    auto* boat = MakeVehicle<BoatStopTarget>(level, {-10, 5, 10}, {0, 0, 0});
    // The points lie on the underside of the 1 x 1 x 2 hull: front, back, right and left. They are
    // added before activation, like the other fields.
    for (Vector3 at : {Vector3{0, -0.5f, 1}, Vector3{0, -0.5f, -1}, Vector3{0.5f, -0.5f, 0}, Vector3{-0.5f, -0.5f, 0}}) {
        engine::SceneObject* p = engine::SceneObject::Create("Sample");
        p->transform()->SetParent(boat->transform(), false);
        p->transform()->SetLocalPosition(at);
        boat->SamplePoints.emplace_back(p->transform());
    }
    boat->AngularDamping = 4.0f;
    boat->sceneObject()->SetActive(true);
    RopeLevel::Step(1);
    // Left alone, 1 rad/s over the 100 steps (2 s) would turn the hull by 2 rad, about 115
    // degrees.
    boat->body()->SetAngularVelocity({1.0f, 0, 0});
    RopeLevel::Step(100);
    // Euler angles may come back between 0 and 360, so a small tilt the other way reads as, say,
    // 350. Folding it to 10 makes the limit hold for both directions.
    EXPECT_LT(boat->transform()->rotation().EulerAngles().x > 180 ? 360 - boat->transform()->rotation().EulerAngles().x
                                                                   : boat->transform()->rotation().EulerAngles().x,
              30.0f)
        << "the hull does not tip over";
}

TEST(Vehicles, APlaneFliesInThenFallsLevelsOutAndFliesAwayWhenStopped) {
    HazardLevel level;
    auto* plane = MakeVehicle<AirPlaneStopTarget>(level, {-10, 5, 10}, {0, 0, 6});
    engine::SceneObject* trail = engine::SceneObject::Create("Trail");
    plane->FlightParticle = trail;
    plane->FallOnStopped = true;
    plane->FallDuration = 1.0f;
    plane->PrepareToFlightBackDuration = 0.5f;
    plane->GotClose = level.Asset<velmor::GameEvent>("StopTargetGotClose");
    plane->StartRotation = {0, 0, 30};
    plane->sceneObject()->SetActive(true);
    RopeLevel::Step(1);

    level.prepareSimulation->Raise();
    EXPECT_TRUE(plane->body()->isKinematic);
    engine::Transform* model = plane->Model.get();
    RopeLevel::Step(1);
    EXPECT_GT(model->localPosition().y, 2.0f) << "flying in from above";
    // With the step before it this makes 31, past the 25 steps of the 0.5 s preparation. The model
    // is still on its way then, and its height is checked after 60 more.
    RopeLevel::Step(30);
    EXPECT_FALSE(plane->body()->isKinematic) << "dynamic just before the first tween ends";
    RopeLevel::Step(60);
    EXPECT_NEAR(model->localPosition().y, 0.0f, 1e-4f);

    level.Start();
    plane->GotClose->Raise();
    EXPECT_FLOAT_EQ(plane->body()->drag, 0.1f);
    RopeLevel::Step(2);
    plane->body()->SetVelocity({0, -1, -0.5f}); // a rope pushed it back
    // Has to come before the next checks: no step separates them, so the fall must have begun by
    // the time the query answers.
    EXPECT_TRUE(plane->IsStopped());
    EXPECT_TRUE(plane->isFalling());
    EXPECT_FALSE(trail->activeSelf()) << "the trail hides at the fall";
    EXPECT_EQ(plane->flightPhase(), 1);
    // The fall lasts 1 s, 50 steps, and two more let the phase change. Levelling out takes 0.5 s,
    // 25 steps, followed by one extra in the same way.
    RopeLevel::Step(52);
    EXPECT_EQ(plane->flightPhase(), 2);
    EXPECT_TRUE(trail->activeSelf()) << "shown again to level out";
    RopeLevel::Step(26);
    EXPECT_EQ(plane->flightPhase(), 3);
    const float height = plane->transform()->position().y;
    const Vector3 away = plane->body()->velocity();
    RopeLevel::Step(100);
    EXPECT_NEAR(plane->transform()->position().y, height, 1e-3f) << "straight on at constant height";
    // Compared exactly after 100 steps, so neither the drag set on GotClose nor gravity may leave
    // a trace on the flight away.
    EXPECT_EQ(plane->body()->velocity(), away);
    EXPECT_NEAR(away.y, 0.0f, 1e-4f);
    // Brings the flight away to 260 steps, 5.2 s, just past the 5 s after which the last phase
    // begins.
    RopeLevel::Step(160);
    EXPECT_EQ(plane->flightPhase(), 4) << "for 5 s";
}

} // namespace
} // namespace game::test
