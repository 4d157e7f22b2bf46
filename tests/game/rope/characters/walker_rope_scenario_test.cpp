// A person walking down the road into a rope drawn across it, on real
// bodies and a real rope: the rope stops the walk, and a person who gives
// up falls as a ragdoll on its side of the rope.

#include <gtest/gtest.h>

#include "../hazards/hazard_level.h"
#include "walker.h"

namespace game::test {
namespace {

using engine::Vector3;

TEST(WalkerRopeScenario, ARopeAcrossTheRoadStopsAWalkingPersonWhoThenFallsAsARagdoll) {
    HazardLevel level;
    level.carTarget->sceneObject()->SetActive(false); // the road is the person's alone
    level.configuration->StrechingScale = 1.0f;
    level.configuration->TearResistance = 2000.0f;
    auto w = MakeWalker(level, nullptr, {1.5f, 0.9f, -4.0f}, {0, 0, 1.5f}, 3.0f);
    w.body->mass = 1.0f;
    w.target->sceneObject()->AddComponent<engine::RopeCollider>()->filter = kCaughtFilter;
    w.target->StopForceOnStopped = true;
    w.target->RagdollDelay = 0.5f;
    level.Draw(3, 5);
    RopeLevel::Step(50);
    ASSERT_EQ(level.controller->Ropes().size(), 1u);
    level.prepareSimulation->Raise();
    RopeLevel::Step(CharacterStage::Frames(1.0f) + 2);
    ASSERT_FALSE(w.body->isKinematic);
    level.Start();
    bool stopped = false;
    float maxZ = -10.0f;
    for (int i = 0; i < 300 && !stopped; ++i) {
        RopeLevel::Step(1);
        maxZ = std::max(maxZ, w.body->position().z);
        stopped = w.target->IsStopped();
    }
    ASSERT_TRUE(stopped) << "the walk along the road ends at the rope";
    EXPECT_GT(maxZ, -1.0f) << "it walked up to the rope";
    EXPECT_LT(maxZ, 0.6f) << "and not through it";
    RopeLevel::Step(CharacterStage::Frames(0.6f));
    EXPECT_TRUE(w.ragdoll.controller->ConvertedToRagdoll());
    RopeLevel::Step(CharacterStage::Frames(1.0f));
    EXPECT_LT(w.ragdoll.chest->transform()->position().z, 0.6f) << "it falls on its side of the rope";
    EXPECT_FALSE(level.protectedTarget->DidHit());
}

} // namespace
} // namespace game::test
