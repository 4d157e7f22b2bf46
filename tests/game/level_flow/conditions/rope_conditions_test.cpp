// The game's ending conditions over doubles of the rope gameplay's hazards,
// protected targets, ropes and spinning people.

#include <gtest/gtest.h>

#include "condition_world.h"
#include "engine/core/diagnostics/debug.h"
#include "game/level_flow/conditions/rope_conditions.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/rope/hazards/car_stop_target.h"
#include "game/rope/targets/hit_targets_manager.h"
#include "engine/input/input.h"
#include "../../rope/drawing/rope_level.h"

namespace game {
namespace {

using test_support::Frames;

// The two flags are independent on purpose. A test can describe a hazard that halts while its run
// goes on, or one whose run is over although it no longer reports a stop.
class Hazard : public engine::Component, public IStopTargetView {
public:
    bool stopped = false;
    bool running = true;
    bool IsStopped() override { return stopped; }
    bool IsRunning() override { return running; }
    static void Describe(engine::TypeBuilder<Hazard>& t) { t.Base<engine::Component>(); }
};

class Protected : public engine::Component, public IHitTargetsView {
public:
    bool hit = false;
    bool DidFailed() const override { return hit; }
    static void Describe(engine::TypeBuilder<Protected>& t) { t.Base<engine::Component>(); }
};

class Person : public engine::Component, public ISpinPersonView {
public:
    bool dead = false;
    bool IsDead() const override { return dead; }
    static void Describe(engine::TypeBuilder<Person>& t) { t.Base<engine::Component>(); }
};

class SpinMap : public engine::Component, public ISpinMapView {
public:
    std::vector<Person*> people;
    std::vector<const ISpinPersonView*> StopTargets() const override {
        // A vector of Person pointers does not convert to a vector of interface pointers, so the
        // range constructor converts them one by one. The result is a new vector, but the people
        // in it are not owned.
        return std::vector<const ISpinPersonView*>(people.begin(), people.end());
    }
    static void Describe(engine::TypeBuilder<SpinMap>& t) { t.Base<engine::Component>(); }
};

struct RopeConditions : test_support::ConditionWorld, ::testing::Test {
    RopeConditions() {
        engine::RegisterType<Hazard>("HazardDouble");
        engine::RegisterType<Protected>("ProtectedDouble");
        engine::RegisterType<Person>("PersonDouble");
        engine::RegisterType<SpinMap>("SpinMapDouble");
    }
    // Unlike Add, this creates the object active, so the component is live before the test sets
    // its fields.
    template <class T>
    T* Make(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(RopeConditions, OneStopTargetEndsWhenThatHazardStops) {
    auto* car = Make<Hazard>("Car");
    auto* condition = Add<EC_StopTarget>("Stop");
    condition->StopTarget = car;
    Frames(1);
    // Calling CheckEnded directly skips the manager and its cooldown and gives the answer for this
    // moment. It does not complete the condition; that happens through the frames stepped below.
    EXPECT_FALSE(condition->CheckEnded());
    EXPECT_FLOAT_EQ(condition->GetPercentage(), 0.0f);
    car->stopped = true;
    Frames(10);
    EXPECT_TRUE(condition->IsCompleted);
    EXPECT_FLOAT_EQ(condition->GetPercentage(), 1.0f);
    EXPECT_EQ(*completes, 1);
}

TEST_F(RopeConditions, AllStopTargetsAreTheHazardsActiveAtStartOnly) {
    auto* car = Make<Hazard>("Car");
    auto* train = Make<Hazard>("Train");
    // An inactive object is not collected, so the list below holds two hazards and not three.
    Make<Hazard>("Parked")->sceneObject()->SetActive(false);
    auto* condition = Add<EC_StopTarget>("StopAll");
    condition->AutoGetAll = true;
    // The hazards are gathered in this frame. Everything that should count has to exist and be
    // active before it.
    Frames(1);
    ASSERT_EQ(condition->stopTargets.size(), 2u);
    auto* late = Make<Hazard>("Late");
    car->stopped = true;
    EXPECT_FALSE(condition->CheckEnded());
    train->stopped = true;
    EXPECT_TRUE(condition->CheckEnded()) << "a hazard made after the start is not waited for";
    EXPECT_FALSE(late->stopped);
}

// A hazard that stops once and ends its run (a person who gives up) counts
// from the check that saw it stopped; one that halts and moves on again
// (a car rolling on) counts only while it is stopped.
TEST_F(RopeConditions, AllStopTargetsKeepAStopOnceItsHazardEndedItsRun) {
    // Each CheckEnded call below also updates what the condition remembers about its hazards, so
    // the expectations are steps of the scenario. Dropping or reordering one changes the later
    // answers.
    auto* walker = Make<Hazard>("Walker");
    auto* car = Make<Hazard>("Car");
    auto* condition = Add<EC_StopTarget>("StopAll");
    condition->AutoGetAll = true;
    Frames(1);
    car->stopped = true;
    EXPECT_FALSE(condition->CheckEnded()) << "the car halts for a moment while the walker walks";
    car->stopped = false;
    walker->stopped = true;
    // This check is the one that sees the walker stopped. Without it there would be no stop to
    // keep when the walker's run ends.
    EXPECT_FALSE(condition->CheckEnded()) << "the car rolls on: its stop is not kept";
    walker->stopped = false;
    walker->running = false;
    // The walker counts through its kept stop, but the car is moving again, so the answer is still
    // false.
    EXPECT_FALSE(condition->CheckEnded());
    car->stopped = true;
    EXPECT_TRUE(condition->CheckEnded()) << "the walker gave up: its stop was kept";
    // Running again without being stopped cancels the kept stop. The car is still stopped, so the
    // walker alone turns the answer back to false.
    walker->running = true;
    EXPECT_FALSE(condition->CheckEnded()) << "a hazard that runs and moves again is not stopped";
}

TEST_F(RopeConditions, AllStopTargetsOfASceneWithoutHazardsEndAtTheFirstCheck) {
    auto* condition = Add<EC_StopTarget>("StopAll");
    condition->AutoGetAll = true;
    // No hazard is found, so none is left to wait for and the condition completes once its
    // cooldown has passed.
    Frames(10);
    EXPECT_TRUE(condition->IsCompleted);
}

TEST_F(RopeConditions, AHitTargetConditionEndsOnceAProtectedTargetWasHit) {
    auto* targets = Make<Protected>("HitTargets");
    auto* condition = Add<EC_HitTarget>("Hit", ConditionType::Fail);
    condition->HitTargets = targets;
    // A success condition that never ends. The manager decides nothing while its success list is
    // empty, so without this line the hit would not raise the fail event.
    Add("Open");
    Frames(10);
    EXPECT_EQ(*fails, 0);
    targets->hit = true;
    Frames(10);
    EXPECT_EQ(*fails, 1);
}

TEST_F(RopeConditions, RopeStatusEndsWhenNoIntactRopeIsLeftAlsoBeforeAnyRope) {
    test::RopeLevel level;
    // Set before any rope is drawn, so the rope built later can be torn by the call further down.
    level.connection->tearOnce = true;
    auto* condition = Add<EC_RopeStatus>("Ropes");
    condition->RopeController = level.controller;
    level.Step(1);
    EXPECT_EQ(condition->connectionController.get(), level.connection) << "found on the controller's object";
    // An empty rope list counts as no intact rope. The condition therefore answers true here,
    // turns false once a rope is drawn, and is true again after the tear.
    EXPECT_TRUE(condition->CheckEnded()) << "no rope built yet";
    level.Draw(3, 5);
    ASSERT_EQ(level.controller->Ropes().size(), 1u);
    EXPECT_FALSE(condition->CheckEnded());
    // The simulation is prepared before the ropes are torn, and two steps follow before the
    // condition is asked again.
    level.prepareSimulation->Raise();
    level.connection->TearAllRopes();
    level.Step(2);
    EXPECT_TRUE(condition->CheckEnded()) << "every rope has torn";
}

TEST_F(RopeConditions, RopeStatusWithoutConnectionsLogsAndNeverEnds) {
    auto* condition = Add<EC_RopeStatus>("Ropes");
    // The capture opens before the first frame, and the expected list has exactly one error after
    // both the frame and the check. The message starts with the object's name, so the scene object
    // can be found from the log.
    engine::LogCapture log;
    Frames(1);
    EXPECT_FALSE(condition->CheckEnded());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "Ropes: RopeController has no rope connection controller on its object; the condition never ends."}));
}

TEST_F(RopeConditions, SpinTargetEndsAtTheFirstCheckAfterTheLastPersonDied) {
    auto* map = Make<SpinMap>("SpinMap");
    map->people = {Make<Person>("P1"), Make<Person>("P2")};
    // The condition is given no map; it finds the one in the scene by itself.
    auto* condition = Add<EC_SpinTarget>("Spin");
    Frames(1);
    map->people[0]->dead = true;
    // Ten frames are about 0.167 s, long enough for a check to take place, so the open result
    // comes from the second person and not from the cooldown.
    Frames(10);
    EXPECT_FALSE(condition->IsCompleted);
    map->people[1]->dead = true;
    Frames(7);
    EXPECT_TRUE(condition->IsCompleted);
}

TEST_F(RopeConditions, SpinTargetOfALevelWithoutPeopleEndsAtOnceAndWithoutAMapNever) {
    auto* condition = Add<EC_SpinTarget>("Spin");
    EXPECT_FALSE(condition->CheckEnded()) << "no spinning map in the scenes";
    // No frame runs between the two checks, so a check that found no map must look again the next
    // time. A map without people then ends the condition, while a missing map does not.
    Make<SpinMap>("SpinMap");
    EXPECT_TRUE(condition->CheckEnded());
}

} // namespace
} // namespace game

namespace game {
namespace {

// The conditions find the rope gameplay's own hazards and protected targets:
// a car that sets off and is then held, and the manager of the targets.
TEST_F(RopeConditions, TheGamesCarAndTargetManagerAnswerTheirConditions) {
    engine::SceneObject* carObject = engine::SceneObject::Create("Car");
    carObject->AddComponent<engine::BoxCollider>();
    engine::Rigidbody* body = carObject->AddComponent<engine::Rigidbody>();
    // Without gravity the body gets no falling speed, so the velocities seen by the condition come
    // from the car and from this test.
    body->useGravity = false;
    auto* car = carObject->AddComponent<CarStopTarget>();
    car->StartVelocity = {0, 0, 8};
    auto* stopAll = Add<EC_StopTarget>("StopAll");
    stopAll->AutoGetAll = true;
    auto* manager = engine::SceneObject::Create("Targets")->AddComponent<HitTargetsManager>();
    auto* hit = Add<EC_HitTarget>("Hit");
    hit->HitTargets = manager;

    // This frame collects the car, so it must already have its collider, body and start velocity.
    Frames(1);
    // The body is at rest here as well, so zero speed alone is not enough: the car has to have set
    // off first.
    EXPECT_FALSE(stopAll->CheckEnded()) << "not started: not stopped";
    car->StartMovement({});
    Frames(3);
    EXPECT_FALSE(stopAll->CheckEnded()) << "moving forward";
    // The velocity is set directly and the check follows without a frame, so the car has no chance
    // to change its speed in between.
    body->SetVelocity({0, 0, 0});
    EXPECT_TRUE(stopAll->CheckEnded());
    EXPECT_FALSE(hit->CheckEnded());
    body->SetVelocity({0, 0, 8});
    EXPECT_FALSE(stopAll->CheckEnded()) << "held for a moment, the car rolls on: its stop is not kept";
}

} // namespace
} // namespace game
