// An object thrown toward a protected house, landing short of a rope drawn
// across its way and sliding on, on real bodies and a real rope: the rope
// catches it; with no rope it hits the house.

#include <gtest/gtest.h>

#include "../hazards/hazard_level.h"
#include "game/rope/characters/throwable_stop_target.h"

namespace game::test {
namespace {

using engine::Vector3;

ThrowableStopTarget* Throwable(HazardLevel& level) {
    engine::SceneObject* o = engine::SceneObject::Create("Crate");
    o->SetActive(false);
    o->transform()->SetPosition({2.5f, 0.6f, -4.0f});
    o->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    // The road is frictionless: what the rope sends back would slide away for ever.
    body->drag = 0.5f;
    o->AddComponent<engine::RopeCollider>()->filter = kCaughtFilter;
    auto* thrown = o->AddComponent<ThrowableStopTarget>();
    thrown->StopTargets = level.stopTargets;
    thrown->SimulationStartedEvent = level.simulationStarted;
    thrown->PrepareToSimulationEvent = level.prepareSimulation;
    thrown->LevelSuccedEvent = level.levelSucceed;
    thrown->HitEvent = level.hit;
    thrown->ResetEvent = level.resetGame;
    engine::SceneObject* aim = engine::SceneObject::Create("Aim");
    aim->transform()->SetPosition({2.5f, 0.25f, -1.5f}); // lands short of the rope and slides on
    thrown->ThrowPosition = aim->transform();
    thrown->ThrowSpeed = 6.0f;
    thrown->ChoseHigherDirection = false;
    o->SetActive(true);
    return thrown;
}

struct Flight {
    bool stopped = false;
    float stopTime = 0.0f;
    float maxZ = -10.0f;
};

Flight Throw(HazardLevel& level, ThrowableStopTarget* thrown) {
    level.prepareSimulation->Raise();
    RopeLevel::Step(2);
    level.Start();
    Flight run;
    for (int i = 0; i < 400; ++i) {
        RopeLevel::Step(1);
        run.maxZ = std::max(run.maxZ, thrown->body()->position().z);
        if (!run.stopped && thrown->IsStopped()) {
            run.stopped = true;
            run.stopTime = static_cast<float>(i + 1) * kFrame;
        }
    }
    return run;
}

TEST(ThrownRopeScenario, ARopeAcrossItsWayCatchesAThrownObjectShortOfTheHouse) {
    HazardLevel level;
    level.carTarget->sceneObject()->SetActive(false);
    level.configuration->StrechingScale = 1.0f;
    level.configuration->TearResistance = 2000.0f;
    ThrowableStopTarget* thrown = Throwable(level);
    level.Draw(3, 5);
    RopeLevel::Step(50);
    ASSERT_EQ(level.controller->Ropes().size(), 1u);
    const Flight run = Throw(level, thrown);
    EXPECT_TRUE(run.stopped);
    EXPECT_LT(run.maxZ, 2.0f) << "held short of the house";
    EXPECT_FALSE(level.protectedTarget->DidHit());
    std::printf("[ figures  ] thrown crate: furthest z %.2f (rope line z = 0, house face z = 3.5), at rest after %.2f s\n",
                run.maxZ, run.stopTime);
}

TEST(ThrownRopeScenario, WithoutARopeTheThrownObjectHitsTheHouse) {
    HazardLevel level;
    level.carTarget->sceneObject()->SetActive(false);
    ThrowableStopTarget* thrown = Throwable(level);
    RopeLevel::Step(5);
    Throw(level, thrown);
    EXPECT_TRUE(level.protectedTarget->DidHit());
    EXPECT_FLOAT_EQ(thrown->body()->drag, 10.0f) << "the hazard reacts to Hit";
}

} // namespace
} // namespace game::test
