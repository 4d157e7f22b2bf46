// People who walk into the ropes, on real bodies: the push below walking
// speed and the walk's animation speed, the stop test, giving up as a
// ragdoll after the delay, and the jumping person's reactions to the jump
// and die zones.

#include <gtest/gtest.h>

#include <algorithm>

#include "character_stage.h"
#include "walker.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/physics/physics.h"
#include "game/rope/characters/human_jumping_stop_target.h"
#include "game/rope/characters/human_walking_target.h"
#include "studio/interaction/collector.h"
#include "studio/interaction/interaction_controller.h"
#include "studio/interaction/physics_interaction_filter.h"

namespace game::test {
namespace {

using engine::Vector3;

// MakeWalker sets a slide-in of 1 s, so at 1.5 m/s the model starts 1.5 behind the body and
// catches up while the body waits. The two half-second waits look at both sides of the switch to
// dynamic; the extra step keeps the second check off the exact boundary.
TEST(HumanWalkingTargetTest, SlidesInKinematicWhileTheLevelPrepares) {
    CharacterStage stage;
    auto w = MakeWalker(stage, stage.slippery, {0, 0.9f, 0}, {0, 0, 1.5f});
    stage.prepareSimulation->Raise();
    EXPECT_TRUE(w.body->isKinematic);
    EXPECT_FLOAT_EQ(w.animator->GetFloat("Speed"), 1.0f) << "walks on the spot at once";
    EXPECT_EQ(w.model->position(), (Vector3{0, 0, -1.5f})) << "one slide-in's walk behind";
    CharacterStage::Step(CharacterStage::Frames(0.5f));
    EXPECT_TRUE(w.body->isKinematic);
    CharacterStage::Step(CharacterStage::Frames(0.5f) + 1);
    EXPECT_FALSE(w.body->isKinematic) << "dynamic once the slide-in is over";
    EXPECT_EQ(w.model->localPosition(), (Vector3{0, -0.9f, 0}));
}

// The expected animation speed is the speed ratio plus 0.3: at 0.2 of the walking speed it is 0.5.
// It reflects the speed before the step's push, which would otherwise show up in the ratio.
TEST(HumanWalkingTargetTest, BelowWalkingSpeedItIsPushedAndTheWalkPlaysAtTheRatioPlusAThird) {
    struct Case {
        float speed; // of the walking speed 2
        float animation;
        bool pushed;
    };
    for (const Case c : {Case{0.2f, 0.5f, true}, Case{0.0f, 0.3f, true}, Case{1.0f, 1.3f, false},
                         Case{1.5f, 1.8f, false}}) {
        CharacterStage stage;
        auto w = MakeWalker(stage, stage.slippery, {0, 0.9f, 0}, {0, 0, 2}, 3.0f);
        stage.simulationStarted->Raise();
        EXPECT_EQ(w.body->velocity(), (Vector3{0, 0, 2})) << "off at the walking velocity";
        // Has to follow the start event, which sets the body to the full walking velocity and
        // would overwrite this.
        w.body->SetVelocity({0, 0, 2 * c.speed});
        CharacterStage::Step(1);
        EXPECT_NEAR(w.animator->GetFloat("Speed"), c.animation, 1e-4f) << c.speed;
        const float gained = w.body->velocity().z - 2 * c.speed;
        // Force times walking velocity times the step, with no division by the 60 kg mass: the
        // push acts as an acceleration.
        EXPECT_NEAR(gained, c.pushed ? 3.0f * 2.0f * kStep : 0.0f, 1e-3f) << c.speed;
        // Each case builds its own stage and walker at the same spot, so the engine is reset
        // before the next one.
        engine::ResetEngineState();
    }
}

// Forward speed starts at the full 2, so only the sideways part should change. From 1 it decays to
// about 0.61 in a second; the lower bound would catch any extra braking, the upper one a missing
// slowdown.
TEST(HumanWalkingTargetTest, ItLosesItsSidewaysSpeed) {
    CharacterStage stage;
    auto w = MakeWalker(stage, stage.slippery, {0, 0.9f, 0}, {0, 0, 2});
    stage.simulationStarted->Raise();
    w.body->SetVelocity({1, 0, 2});
    CharacterStage::Step(CharacterStage::Frames(1.0f));
    EXPECT_LT(w.body->velocity().x, 0.65f);
    EXPECT_GT(w.body->velocity().x, 0.5f) << "(1 - 0.5 h) per step: about e^-0.5 after a second";
}

// The cases fit a limit of 0.01 on the dot product of velocity and walk: 0.005 * 2 = 0.01 still
// counts as stopped, 0.006 * 2 = 0.012 does not. Sideways speed adds nothing to it, so 3 across
// the road is stopped too. The walker stays started after a yes here, which lets one walker answer
// all the cases.
TEST(HumanWalkingTargetTest, TheStopTestAllowsAHundredthAlongTheWalk) {
    CharacterStage stage;
    auto w = MakeWalker(stage, stage.slippery, {0, 0.9f, 0}, {0, 0, 2});
    EXPECT_FALSE(w.target->IsStopped()) << "not started yet";
    stage.simulationStarted->Raise();
    struct Case {
        Vector3 velocity;
        bool stopped;
    };
    for (const Case c : {Case{{0, 0, -1}, true}, Case{{0, 0, 0}, true}, Case{{0, 0, 0.005f}, true},
                         Case{{3, 0, 0}, true}, Case{{0, 0, 0.006f}, false}, Case{{0, 0, 2}, false}}) {
        w.body->SetVelocity(c.velocity);
        EXPECT_EQ(w.target->IsStopped(), c.stopped) << c.velocity.ToString();
    }
}

// With StopForceOnStopped set, IsStopped is more than a query: the first yes ends the walk,
// changes the drag and starts the delay. Asking twice in a row shows that.
TEST(HumanWalkingTargetTest, GivingUpAnswersStoppedOnceThenFallsAsARagdollAfterTheDelay) {
    CharacterStage stage;
    auto w = MakeWalker(stage, stage.slippery, {0, 0.9f, 0}, {0, 0, 2});
    w.target->StopForceOnStopped = true;
    w.target->RagdollDelay = 0.5f;
    stage.simulationStarted->Raise();
    CharacterStage::Step(5);
    w.body->SetVelocity({0, 0, -1}); // pushed back by a rope
    EXPECT_TRUE(w.target->IsStopped());
    EXPECT_FALSE(w.target->IsStopped()) << "asked again: no longer started";
    EXPECT_FLOAT_EQ(w.body->drag, 0.1f);
    int frames = 0;
    // The frame cap ends the loop if the fall never comes; the assertion after it then reports
    // that.
    while (!w.ragdoll.controller->ConvertedToRagdoll() && frames < 100) {
        CharacterStage::Step(1);
        ++frames;
    }
    ASSERT_TRUE(w.ragdoll.controller->ConvertedToRagdoll());
    EXPECT_NEAR(static_cast<float>(frames) * kStep, 0.5f, 0.03f);
    EXPECT_TRUE(w.body->isKinematic);
    EXPECT_FALSE(w.target->sceneObject()->GetComponent<engine::CapsuleCollider>()->enabled());
    // Drag 0.1 over half a second takes about 5 % off the speed of 1, leaving roughly -0.95.
    const Vector3 v = w.body->velocity();
    EXPECT_LT(v.z, -0.9f) << "still drifting back, a little slowed";
    EXPECT_EQ(w.ragdoll.chest->velocity(), v * 2.0f) << "the fall carries twice its velocity";
    EXPECT_FALSE(w.animator->enabled());

    // Raised after the fall on purpose: the win must not disturb the ragdoll so that the reset can
    // no longer restore the capsule, the start position and the pose.
    stage.levelSucceed->Raise(); // the win asks the stop test again
    CharacterStage::Step(CharacterStage::Frames(1.0f));
    stage.resetGame->Raise();
    EXPECT_FALSE(w.ragdoll.controller->ConvertedToRagdoll());
    EXPECT_TRUE(w.target->sceneObject()->GetComponent<engine::CapsuleCollider>()->enabled());
    EXPECT_EQ(w.target->transform()->position(), (Vector3{0, 0.9f, 0}));
    EXPECT_EQ(w.ragdoll.hips->transform()->localPosition(), (Vector3{0, 0.1f, 0})) << "stands in its pose";
}

// Five steps fall well inside the half-second delay, and the second waited after the reset runs
// past the moment the fall was due. A delay left running would show up as a ragdoll or a disabled
// capsule.
TEST(HumanWalkingTargetTest, AResetDuringTheDelayCancelsTheFall) {
    CharacterStage stage;
    auto w = MakeWalker(stage, stage.slippery, {0, 0.9f, 0}, {0, 0, 2});
    w.target->StopForceOnStopped = true;
    w.target->RagdollDelay = 0.5f;
    stage.simulationStarted->Raise();
    w.body->SetVelocity({0, 0, -1});
    ASSERT_TRUE(w.target->IsStopped());
    CharacterStage::Step(5);
    stage.resetGame->Raise();
    CharacterStage::Step(CharacterStage::Frames(1.0f));
    EXPECT_FALSE(w.ragdoll.controller->ConvertedToRagdoll());
    EXPECT_TRUE(w.target->sceneObject()->GetComponent<engine::CapsuleCollider>()->enabled());
}

// No step runs after the win, so the body still moves at 2 and the new drag hasn't acted yet: the
// energy is 0.5 * 60 * 2² = 120.
TEST(HumanWalkingTargetTest, AtAWinItStopsWalkingAndBrakesUnlessStopped) {
    CharacterStage stage;
    auto w = MakeWalker(stage, stage.slippery, {0, 0.9f, 0}, {0, 0, 2});
    stage.simulationStarted->Raise();
    CharacterStage::Step(5);
    stage.levelSucceed->Raise();
    EXPECT_FALSE(w.target->isStarted());
    EXPECT_FLOAT_EQ(w.animator->GetFloat("Speed"), 0.0f);
    EXPECT_FLOAT_EQ(w.body->drag, 3.0f) << "still walking: braked";
    EXPECT_FLOAT_EQ(w.target->KineticEnergy(), 0.5f * 60.0f * 4.0f);
}

// A trigger zone whose object may carry an interaction group.
engine::SceneObject* Zone(const std::string& group, Vector3 at, Vector3 size, Vector3 center = {}) {
    engine::SceneObject* o = engine::SceneObject::Create("Zone");
    o->transform()->SetPosition(at);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = size;
    // Shifts the box but not the object, so the object's position can mark the surface while the
    // volume lies below it.
    box->center = center;
    box->isTrigger = true;
    // An empty name adds no group component at all, which is the case the last test needs.
    if (!group.empty()) o->AddComponent<velmor::PhysicsInteractionGroup>()->GroupName = group;
    return o;
}

// The zone's near face is at z = 2.75, so the capsule of radius 0.3 touches it near z = 2.45,
// after about 1.2 s at speed 2.
TEST(HumanJumpingStopTargetTest, AJumpZoneLaunchesItUprightAndOutOfTheStopQuestion) {
    CharacterStage stage;
    Zone("Group-JumpTrigger", {0, 1, 3}, {4, 2, 0.5f});
    auto w = MakeWalker<HumanJumpingStopTarget>(stage, stage.slippery, {0, 0.9f, 0}, {0, 0, 2});
    w.target->JumpForce = {0, 5, 1};
    stage.simulationStarted->Raise();
    float rise = 0.0f;
    for (int i = 0; i < 100 && !w.animator->GetBool("Jumping"); ++i) {
        CharacterStage::Step(1);
        // Ends up holding the vertical speed from the step in which Jumping turned on. The launch
        // shows one step later, so the difference isolates it; had mass counted, 5 would shrink to
        // 5 / 60. The tolerance leaves room for a step of gravity.
        rise = w.body->velocity().y;
    }
    ASSERT_TRUE(w.animator->GetBool("Jumping"));
    EXPECT_FALSE(w.target->isStarted());
    EXPECT_EQ(w.body->constraints,
              engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ);
    CharacterStage::Step(1);
    EXPECT_NEAR(w.body->velocity().y - rise, 5.0f, 0.3f) << "the jump is a change of velocity";
    // Zero velocity would satisfy the stop test for a started walker, so the no here comes from
    // the jump.
    w.body->SetVelocity({});
    EXPECT_FALSE(w.target->IsStopped()) << "a jumper never answers stopped";
}

TEST(HumanJumpingStopTargetTest, ADieZoneSinksItBrakedByItsDepthAndFloatsItBackToTheSurface) {
    CharacterStage stage;
    constexpr float kSurface = 8.0f;
    // The object sits at y = 8 and its box reaches from 2 to 8, so the object's height is the
    // surface the person must float back to.
    Zone("Group-DieTrigger", {0, kSurface, 0}, {6, 6, 6}, {0, -3, 0});
    auto w = MakeWalker<HumanJumpingStopTarget>(stage, stage.slippery, {0, kSurface + 3, 0}, {0, 0, 0});
    w.target->VelocitySlowingDown = 2.0f;
    w.target->MoveDurationMultiplier = 0.5f;
    stage.simulationStarted->Raise(); // dynamic: it drops into the water
    float lowest = 100.0f;
    int frames = 0;
    // Kinematic alone isn't enough, as the person is also kinematic before the start. Started and
    // kinematic together mark the end of the sinking.
    while (!(w.target->isStarted() && w.body->isKinematic) && frames < 300) {
        CharacterStage::Step(1);
        ++frames;
        lowest = std::min(lowest, w.target->transform()->position().y);
    }
    ASSERT_TRUE(w.body->isKinematic) << "the sinking ended";
    EXPECT_TRUE(w.animator->GetBool("Died"));
    EXPECT_FLOAT_EQ(w.body->drag, 1.0f);
    const float depth = kSurface - w.target->transform()->position().y;
    EXPECT_GT(depth, 0.3f);
    EXPECT_GT(lowest, kSurface - 3.0f) << "braked before the bottom";
    // The rise lasts depth * MoveDurationMultiplier: from 1 m down it takes 0.5 s, so this looks
    // after 0.25 s. The second wait covers the other half plus two spare steps.
    CharacterStage::Step(CharacterStage::Frames(depth * 0.5f * 0.5f));
    EXPECT_LT(w.target->transform()->position().y, kSurface - 0.01f) << "still rising half-way";
    CharacterStage::Step(CharacterStage::Frames(depth * 0.5f * 0.5f) + 2);
    EXPECT_NEAR(w.target->transform()->position().y, kSurface, 1e-4f);
    stage.resetGame->Raise();
    EXPECT_FALSE(w.target->IsSinking());
    EXPECT_TRUE(w.animator->GetBool("Idle"));
}

TEST(HumanJumpingStopTargetTest, AZoneWithoutAGroupIsLoggedAndIgnored) {
    CharacterStage stage;
    Zone("", {0, 1, 2}, {4, 2, 0.5f});
    auto w = MakeWalker<HumanJumpingStopTarget>(stage, stage.slippery, {0, 0.9f, 0}, {0, 0, 2});
    // Has to exist before the walk starts so that the message logged on entering the zone is
    // captured.
    engine::LogCapture log;
    stage.simulationStarted->Raise();
    CharacterStage::Step(CharacterStage::Frames(1.5f));
    EXPECT_TRUE(log.Contains("Interacted Zone (BoxCollider)"));
    EXPECT_TRUE(w.target->isStarted());
    EXPECT_FALSE(w.animator->GetBool("Jumping"));
    // In 1.5 s at speed 2 the person covers about 3 m, and the zone's far face is at z = 2.25, so
    // passing 2.5 means nothing held it back.
    EXPECT_GT(w.target->transform()->position().z, 2.5f) << "walked on through";
}

} // namespace
} // namespace game::test
