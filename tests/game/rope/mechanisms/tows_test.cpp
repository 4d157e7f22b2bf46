/*
 * Drives towing bodies, a turning car and towed people through real physics steps and checks their
 * speed, heading and state after level events. Each test builds a stage, adds a body, sets the
 * controller's fields, wires it and steps once before raising any event, so start positions and
 * headings are taken from an undisturbed body. Signals act as soon as they are raised, while
 * pushes, turns and drag show only after further steps. Most expected numbers come from a step of
 * 0.02 s and a mass of 1, so force 5 adds 0.1 m/s per step.
 */
#include <gtest/gtest.h>


#include "engine/animation/animation_player.h"
#include "engine/physics/joint.h"
#include "framework/foundation/events/event_signal_container.h"
#include "game/rope/mechanisms/basic_motions_towing.h"
#include "game/rope/mechanisms/tow_controller.h"
#include "game/rope/mechanisms/turning_car_controller.h"
#include "mechanism_stage.h"

namespace game::test {
namespace {

using engine::Vector3;

TEST(TowController, MaxSpeedGatesThePushAlongTheTowingDirectionOnly) {
    struct Case {
        const char* name;
        bool instantly;
        Vector3 kick; // set right after the start
        int frames;
        // The middle of the allowed range and its half width: 2.05 with 0.05 accepts 2.0 to 2.1,
        // which is the limit plus one push of 0.1. Forty ungated pushes would reach 4 m/s.
        float expectedZ, tolerance;
    };
    // force 5, maxSpeed 2: 0.1 m/s per step while below 2 along +z.
    const Case cases[] = {
        {"starts at maxSpeed and is never pushed", true, {}, 25, 2.0f, 1e-4f},
        {"from rest it passes maxSpeed by one push at most", false, {}, 40, 2.05f, 0.05f},
        {"sideways speed does not count", false, {3, 0, 0}, 10, 1.0f, 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetEngineState();
        MechanismStage stage;
        // In the air, so no contact nudges the speed.
        auto* tow = stage.Body<TowController>("Cart", {0, 3, 0});
        tow->force = 5;
        tow->maxSpeed = 2;
        tow->reachMaxSpeedInstantly = c.instantly;
        stage.Wire(*tow);
        stage.Step(1);
        stage.simulationStarted->Raise();
        engine::Rigidbody* body = tow->body();
        // Gravity goes off only after the start has been raised, so the cart, which has no ground
        // under it, does not keep falling during the measured frames.
        body->useGravity = false;
        // A zero kick means none: setting it anyway would wipe out the speed that an instant start
        // has just given. The sideways kick of 3 is above maxSpeed, so a gate on the total speed
        // would refuse every push and leave z at 0 instead of 10 x 0.1 = 1.
        if (c.kick != Vector3::Zero()) body->SetVelocity(c.kick);
        // Read before any step, so the speed must come from the start signal itself and not from
        // pushes.
        if (c.instantly) ExpectNear(body->velocity(), {0, 0, 2});
        stage.Step(c.frames);
        EXPECT_NEAR(body->velocity().z, c.expectedZ, c.tolerance);
        EXPECT_NEAR(body->velocity().x, c.kick.x, 1e-3f);
    }
}

TEST(TowController, TheOutcomeStopsTheTowWithDragTwoExceptAFlyingTowOnAWin) {
    struct Case {
        const char* name;
        bool flying, win, keepsTowing;
    };
    const Case cases[] = {{"tow, win", false, true, false},
                          {"tow, loss", false, false, false},
                          {"flying tow, win", true, true, true},
                          {"flying tow, loss", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetEngineState();
        MechanismStage stage;
        TowController* tow = c.flying ? stage.Body<FlyingTowController>("Plane", {0, 3, 0})
                                      : stage.Body<TowController>("Cart", {0, 0.3f, 0});
        tow->force = 5;
        // High enough to leave room for more speed: the flying tow has about 20 x 0.1 = 2 m/s when
        // the outcome comes, so a tow that goes on pushing is still visibly gaining ten steps
        // later.
        tow->maxSpeed = 4;
        stage.Wire(*tow);
        stage.Step(1);
        stage.simulationStarted->Raise();
        stage.Step(20);
        (c.win ? stage.levelSucceed : stage.levelFailed)->Raise();
        // Taken after the raise but before the next step, so the ten steps in between show only
        // what the outcome changed.
        const float before = tow->body()->velocity().z;
        stage.Step(10);
        const float after = tow->body()->velocity().z;
        EXPECT_EQ(tow->active(), c.keepsTowing);
        if (c.keepsTowing) {
            EXPECT_GT(after, before);
            EXPECT_EQ(tow->body()->drag, 0.0f);
        } else {
            EXPECT_EQ(tow->body()->drag, 2.0f);
            EXPECT_EQ(tow->body()->angularDrag, 2.0f);
            // Drag 2 takes about 4% per step, which leaves roughly two thirds after ten steps. The
            // bound of 0.9 is loose, but a tow that still pushed would miss it.
            EXPECT_LT(after, before * 0.9f);
        }
        // A flying tow floats whatever the outcome.
        if (c.flying) EXPECT_NEAR(tow->transform()->position().y, 3.0f, 1e-3f);
    }
}

// The turn back must close the angle to the start heading, from either side.
TEST(TowController, TurnsBackTowardItsStartHeading) {
    // The same 40 degrees on both sides, because a turn with the wrong sign could still look right
    // from one of them.
    for (float yaw : {40.0f, -40.0f}) {
        SCOPED_TRACE(yaw);
        engine::ResetEngineState();
        MechanismStage stage;
        auto* tow = stage.Body<TowController>("Cart", {0, 0.3f, 0});
        tow->angularSpeed = 4;
        stage.Wire(*tow);
        // The start heading is taken by the end of this step. The yaw has to be set after it, or
        // the turned pose would become the heading to return to and there would be no angle to
        // close.
        stage.Step(1);
        ExpectNear(tow->StartForward(), {0, 0, 1});
        tow->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        // Only yaw stays free, so a tilt from the ground contact cannot add to the measured angle.
        tow->body()->constraints = engine::RigidbodyConstraints::FreezeRotationX |
                                   engine::RigidbodyConstraints::FreezeRotationZ;
        stage.simulationStarted->Raise();
        stage.Step(10);
        // After 0.2 s the angle only has to be smaller than 40, which shows the direction of the
        // turn. The later check, at 2 s in all, shows that it settles instead of swinging past.
        const float early = Vector3::Angle(tow->transform()->forward(), {0, 0, 1});
        EXPECT_LT(early, 40.0f);
        stage.Step(90);
        EXPECT_LT(Vector3::Angle(tow->transform()->forward(), {0, 0, 1}), 1.5f);
    }
}

// Holds a car with its signals and its exit assigned but not yet wired, so that each test can
// still set speeds and move the exit first. The stage is declared first because members are built
// in that order and the car is created on it.
struct CarSetup {
    MechanismStage stage;
    TurningCarController* car = nullptr;
    kestrun::EventSignalContainer<>* gameModeStarted =
        engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    velmor::GameEvent* turnPoint = CharacterStage::Asset<velmor::GameEvent>("TurnPointReached");
    engine::Transform* exit = engine::SceneObject::Create("Exit")->transform();

    CarSetup() {
        car = stage.Body<TurningCarController>("Car", {0, 0.3f, 0});
        car->gameModeStartedSignal = gameModeStarted;
        car->turnPointReachedEvent = turnPoint;
        car->movePosition = exit;
    }
};

TEST(TurningCarController, EntersFromBehindAndArrivesWhenTheFirstPhaseEnds) {
    CarSetup s;
    TurningCarController* car = s.car;
    car->maxSpeed = 2;
    car->moveAnimation = true;
    car->firstMovementAnimationDuration = 1.0f;
    car->secondMovementDuration = 0.5f;
    car->secondMovementSpeed = 1.0f;
    s.stage.Wire(*car);
    s.stage.Step(1);
    // Before the game mode starts the car waits behind its place by maxSpeed x first duration: 2 x
    // 1.0 = 2 units back along z.
    ExpectNear(car->transform()->position(), {0, 0.3f, -2});
    s.gameModeStarted->Raise();
    // Fifty steps of 0.02 s are exactly the first phase of 1 s.
    s.stage.Step(50);
    ExpectNear(car->transform()->position(), {0, 0.3f, 0}, 1e-3f);
    // Twelve steps are 0.24 s, inside the second phase of 0.5 s, so at 1 m/s the car has crept
    // about 0.24. The whole phase could give 0.5 at most, which is the upper bound below.
    s.stage.Step(12);
    const float crept = car->transform()->position().z;
    EXPECT_GT(crept, 0.15f);
    EXPECT_TRUE(car->IsEntering());
    // The simulation takes over: no more creeping.
    s.stage.simulationStarted->Raise();
    EXPECT_FALSE(car->IsEntering());
    EXPECT_LT(crept, 0.5f);
}

TEST(TurningCarController, TurnsTowardTheExitAndStopsSteeringWithinOneUnit) {
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        engine::ResetEngineState();
        CarSetup s;
        TurningCarController* car = s.car;
        car->force = 4;
        car->maxSpeed = 3;
        car->angularDamping = 3;
        car->angularSpeedAfterTurning = 6;
        // About 31 degrees to one side and 11.7 units away, at the car's own height, so the
        // distance checked at the end is nearly all horizontal.
        s.exit->SetPosition({6 * side, 0.3f, 10});
        s.stage.Wire(*car);
        car->sceneObject()->GetComponent<engine::Rigidbody>()->angularDrag = 2;
        car->sceneObject()->GetComponent<engine::Rigidbody>()->constraints =
            engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ;
        s.stage.Step(1);
        s.stage.simulationStarted->Raise();
        s.turnPoint->Raise();
        EXPECT_TRUE(car->IsExiting());
        int frames = 0;
        // The cap keeps a car that circles its exit from hanging the test. At 3 m/s the way takes
        // about 180 frames, well below 500.
        while (car->IsExiting() && frames < 500) {
            s.stage.Step(1);
            ++frames;
        }
        EXPECT_FALSE(car->IsExiting()) << "never reached the exit";
        EXPECT_LE((s.exit->position() - car->transform()->position()).Magnitude(), 1.0f);
    }
}

TEST(TurningCarController, AWinStopsTheExitDrive) {
    CarSetup s;
    // Thirty units off and with no step after the turn point, so only the win can end the exit
    // drive, not the arrival.
    s.exit->SetPosition({0, 0.3f, 30});
    s.stage.Wire(*s.car);
    s.stage.Step(1);
    s.turnPoint->Raise();
    EXPECT_TRUE(s.car->IsExiting());
    s.stage.levelSucceed->Raise();
    EXPECT_FALSE(s.car->IsExiting());
}

struct TowedPerson {
    MechanismStage stage;
    TowingRagdollHuman* person = nullptr;
    Ragdoll ragdoll;
    engine::FixedJoint* joint = nullptr;

    TowedPerson() {
        person = stage.Body<TowingRagdollHuman>("Skier", {0, 0.9f, 0}, {0.5f, 1.8f, 0.5f});
        engine::SceneObject* model = engine::SceneObject::Create("Model");
        model->transform()->SetParent(person->transform(), false);
        // The person's box is 1.8 high and centred at 0.9, so this puts the model's origin at the
        // bottom of the box.
        model->transform()->SetLocalPosition({0, -0.9f, 0});
        ragdoll = CharacterStage::MakeRagdoll(model);
        auto* player = model->AddComponent<engine::AnimationPlayer>();
        person->BasicMotions.SetKinoraComponent(player);
        for (BasicAnimType type : {BasicAnimType::SimulationStarted, BasicAnimType::LevelSucceed,
                                   BasicAnimType::LevelFailed})
            person->BasicMotions.SetClip(type, CharacterStage::Clip("clip", 1.0f));
        engine::SceneObject* hook = engine::SceneObject::Create("Hook");
        hook->transform()->SetPosition({0, 2, 2});
        hook->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
        hook->AddComponent<engine::Rigidbody>()->isKinematic = true;
        joint = hook->AddComponent<engine::FixedJoint>();
        person->_ragdollController = ragdoll.controller;
        person->_joint = joint;
        // The cases below show what the two limits apply to: this one to speed backward along z,
        // the next one to speed along x. No case moves along y.
        person->_verticalSpeedToConvertRagdoll = 1;
        person->_horizontalSpeedToConvertRagdoll = 2;
        person->maxSpeed = 3;
        stage.Wire(*person);
        stage.Step(1);
        stage.simulationStarted->Raise();
    }
};

TEST(TowingRagdollHuman, FallsAsARagdollHangingFromTheJointPastTheSpeedLimits) {
    struct Case {
        const char* name;
        Vector3 velocity;
        bool falls;
    };
    const Case cases[] = {{"pulled back", {0, 0, -1.5f}, true},
                          {"thrown sideways", {-2.5f, 0, 0}, true},
                          {"slow backward and sideways", {1.5f, 0, -0.5f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetEngineState();
        TowedPerson t;
        // Set after the start has been raised. The third case has 1.5 sideways and 0.5 backward,
        // each below its own limit, so the two are not added together.
        t.person->body()->SetVelocity(c.velocity);
        t.stage.Step(2);
        EXPECT_EQ(t.person->ConvertedToRagdoll(), c.falls);
        EXPECT_EQ(t.ragdoll.controller->ConvertedToRagdoll(), c.falls);
        if (!c.falls) continue;
        EXPECT_EQ(t.joint->connectedBody(), t.ragdoll.hips);
        // The hook's box was 1 x 1 x 1 until the fall, so the conversion shrinks it as well as
        // connecting the hips.
        EXPECT_EQ(t.joint->sceneObject()->GetComponent<engine::BoxCollider>()->size, (Vector3{0.1f, 0.1f, 0.1f}));
        EXPECT_FALSE(t.person->active());
        EXPECT_TRUE(t.person->body()->isKinematic);
        EXPECT_EQ(t.person->body()->drag, 2.0f);
        EXPECT_FALSE(t.person->sceneObject()->GetComponent<engine::Collider>()->enabled());
        // A fallen person does not cheer.
        t.stage.levelSucceed->Raise();
        EXPECT_EQ(t.person->BasicMotions.LastPlayedAnimationType, BasicAnimType::SimulationStarted);
    }
}

TEST(BasicMotionsTowing, PacesItsWalkByItsSpeedAndCheersAtAWin) {
    MechanismStage stage;
    auto* walker = stage.Body<BasicMotionsTowing>("Walker", {0, 0.9f, 0}, {0.5f, 1.8f, 0.5f});
    walker->BasicMotions.SetKinoraComponent(walker->sceneObject()->AddComponent<engine::AnimationPlayer>());
    for (BasicAnimType type : {BasicAnimType::SimulationStarted, BasicAnimType::LevelSucceed, BasicAnimType::LevelFailed})
        walker->BasicMotions.SetClip(type, CharacterStage::Clip("clip", 10.0f));
    walker->force = 2;
    walker->maxSpeed = 4;
    stage.Wire(*walker);
    stage.Step(1);
    // Before the start the last played type already reads LevelFailed, so this value alone does
    // not mean that a level was lost.
    EXPECT_EQ(walker->BasicMotions.LastPlayedAnimationType, BasicAnimType::LevelFailed);
    stage.simulationStarted->Raise();
    ASSERT_NE(walker->KinoraState(), nullptr);
    stage.Step(1);
    // One step of force 2 gives 0.04 m/s, and 0.04 / 4 = 0.01 would all but freeze the walk, so
    // the pace is held at 0.25.
    EXPECT_EQ(walker->KinoraState()->speed, 0.25f); // nearly at rest: the slowest pace
    stage.Step(50);                                 // about 2 m/s
    // After 51 steps the speed is about 2.04 m/s, a pace of 0.51. The tolerance covers a pace set
    // from the speed of a neighbouring step, which differs by 0.01.
    EXPECT_NEAR(walker->KinoraState()->speed, walker->body()->velocity().Magnitude() / 4.0f, 0.03f);
    stage.levelSucceed->Raise();
    EXPECT_EQ(walker->BasicMotions.LastPlayedAnimationType, BasicAnimType::LevelSucceed);
}

} // namespace
} // namespace game::test
