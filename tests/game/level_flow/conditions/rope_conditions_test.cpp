// The game's ending conditions over doubles of the rope gameplay's hazards,
// protected targets, ropes and spinning people.

#include <gtest/gtest.h>

#include "condition_world.h"
#include "engine/core/debug.h"
#include "game/level_flow/conditions/rope_conditions.h"

namespace game {
namespace {

using test_support::Frames;

class Hazard : public engine::Component, public IStopTargetView {
public:
    bool stopped = false;
    bool IsStopped() const override { return stopped; }
    static void Describe(engine::TypeBuilder<Hazard>& t) { t.Base<engine::Component>(); }
};

class Protected : public engine::Component, public IHitTargetsView {
public:
    bool hit = false;
    bool DidFailed() const override { return hit; }
    static void Describe(engine::TypeBuilder<Protected>& t) { t.Base<engine::Component>(); }
};

class Ropes : public engine::Component, public IRopeConnectionsView {
public:
    int intact = 0;
    bool AreRopesStable() const override { return intact == 0; }
    static void Describe(engine::TypeBuilder<Ropes>& t) { t.Base<engine::Component>(); }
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
        return std::vector<const ISpinPersonView*>(people.begin(), people.end());
    }
    static void Describe(engine::TypeBuilder<SpinMap>& t) { t.Base<engine::Component>(); }
};

struct RopeConditions : test_support::ConditionWorld, ::testing::Test {
    RopeConditions() {
        engine::RegisterType<Hazard>("HazardDouble");
        engine::RegisterType<Protected>("ProtectedDouble");
        engine::RegisterType<Ropes>("RopesDouble");
        engine::RegisterType<Person>("PersonDouble");
        engine::RegisterType<SpinMap>("SpinMapDouble");
    }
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
    Make<Hazard>("Parked")->sceneObject()->SetActive(false);
    auto* condition = Add<EC_StopTarget>("StopAll");
    condition->AutoGetAll = true;
    Frames(1);
    ASSERT_EQ(condition->stopTargets.size(), 2u);
    auto* late = Make<Hazard>("Late");
    car->stopped = true;
    EXPECT_FALSE(condition->CheckEnded());
    train->stopped = true;
    EXPECT_TRUE(condition->CheckEnded()) << "a hazard made after the start is not waited for";
    EXPECT_FALSE(late->stopped);
}

TEST_F(RopeConditions, AllStopTargetsOfASceneWithoutHazardsEndAtTheFirstCheck) {
    auto* condition = Add<EC_StopTarget>("StopAll");
    condition->AutoGetAll = true;
    Frames(10);
    EXPECT_TRUE(condition->IsCompleted);
}

TEST_F(RopeConditions, AHitTargetConditionEndsOnceAProtectedTargetWasHit) {
    auto* targets = Make<Protected>("HitTargets");
    auto* condition = Add<EC_HitTarget>("Hit", ConditionType::Fail);
    condition->HitTargets = targets;
    Add("Open");
    Frames(10);
    EXPECT_EQ(*fails, 0);
    targets->hit = true;
    Frames(10);
    EXPECT_EQ(*fails, 1);
}

TEST_F(RopeConditions, RopeStatusFindsTheConnectionsOnTheControllersObjectAndEndsWithNoIntactRope) {
    auto* controllerObject = engine::SceneObject::Create("RopeController");
    auto* controller = controllerObject->AddComponent<Hazard>(); // any component standing for the controller
    auto* ropes = controllerObject->AddComponent<Ropes>();
    auto* condition = Add<EC_RopeStatus>("Ropes");
    condition->RopeController = controller;
    Frames(1);
    EXPECT_EQ(condition->connectionController.get(), ropes);
    EXPECT_TRUE(condition->CheckEnded()) << "also before any rope was built";
    ropes->intact = 2;
    EXPECT_FALSE(condition->CheckEnded());
    ropes->intact = 0;
    EXPECT_TRUE(condition->CheckEnded());
}

TEST_F(RopeConditions, RopeStatusWithoutConnectionsLogsAndNeverEnds) {
    auto* condition = Add<EC_RopeStatus>("Ropes");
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
    auto* condition = Add<EC_SpinTarget>("Spin");
    Frames(1);
    map->people[0]->dead = true;
    Frames(10);
    EXPECT_FALSE(condition->IsCompleted);
    map->people[1]->dead = true;
    Frames(7);
    EXPECT_TRUE(condition->IsCompleted);
}

TEST_F(RopeConditions, SpinTargetOfALevelWithoutPeopleEndsAtOnceAndWithoutAMapNever) {
    auto* condition = Add<EC_SpinTarget>("Spin");
    EXPECT_FALSE(condition->CheckEnded()) << "no spinning map in the scenes";
    Make<SpinMap>("SpinMap");
    EXPECT_TRUE(condition->CheckEnded());
}

} // namespace
} // namespace game
