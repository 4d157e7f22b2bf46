// Attachment: following by phase and by lerp, pinning to a related actor,
// weapons into the hands and back, and re-parenting with or without the
// local offset.

#include <gtest/gtest.h>

#include "../projectiles/combat_world.h"
#include "engine/core/loop/time.h"
#include "engine/math/mathf.h"
#include "framework/effects/attachment/attachment_states.h"
#include "framework/fields/relations/relation_key.h"
#include "test_setup.h"

namespace kestrun::effects_test {
namespace {

const test::Setup setup([] { engine::RegisterType<PooledActor>(); });

class AttachmentTest : public testing::Test {
protected:
    // The follower starts 8 units from the target along z, and the target is turned so that its
    // forward points along x. Position can thus be read from z and rotation from forward.x,
    // independently of each other.
    AttachmentTest() {
        follower->transform()->SetPosition({0, 0, 0});
        target->transform()->SetPosition({0, 0, 8});
        target->transform()->SetRotation(engine::Quaternion::AngleAxis(90.0f, engine::Vector3::Up()));
        owner.Set(followerKey, engine::Ref<engine::Transform>(follower->transform()));
        owner.Set(targetKey, engine::Ref<engine::Transform>(target->transform()));
    }
    // Sets just the two keys. Lerping and the update phases keep their defaults, so a test names
    // what it changes.
    TransformFollowTransformState* Follow() {
        auto* state = owner.object()->AddComponent<TransformFollowTransformState>();
        state->follower_.Key = followerKey;
        state->target_.Key = targetKey;
        return state;
    }

    TransformCVK* followerKey = MakeKey<TransformCVK>("follower");
    TransformCVK* targetKey = MakeKey<TransformCVK>("target");
    Fighter owner{"Owner"};
    engine::SceneObject* follower = engine::SceneObject::Create("Follower");
    engine::SceneObject* target = engine::SceneObject::Create("Target");
};

TEST_F(AttachmentTest, ALerpAtSpeedTenHalvesTheGapAtAFrameOfAFiftiethAndLandsAtATenth) {
    auto* state = Follow();
    state->lerpPosition_ = true;
    state->positionUpdateMode_ = TransformFollowTransformState::UpdateMode::Update;
    state->followRotation_ = false;
    state->CheckoutEnter(owner.actor);
    // The step is delta times speed, clamped to one. 0.05 * 10 = 0.5 closes half of the gap of 8
    // and reaches 4; the next frame closes half of the remaining 4 and reaches 6; 0.1 * 10 = 1
    // closes the rest.
    Frames(1, 0.05f);
    EXPECT_NEAR(follower->transform()->position().z, 4.0f, 1e-4f);
    Frames(1, 0.05f);
    EXPECT_NEAR(follower->transform()->position().z, 6.0f, 1e-4f);
    Frames(1, 0.1f);
    EXPECT_NEAR(follower->transform()->position().z, 8.0f, 1e-4f);
    state->CheckoutExit();
    target->transform()->SetPosition({0, 0, 20});
    // A frame of 0.1 closes the whole gap, so a state that still followed would put the follower
    // at 20.
    Frames(1, 0.1f);
    EXPECT_NEAR(follower->transform()->position().z, 8.0f, 1e-4f) << "no step after exit";
}

TEST_F(AttachmentTest, PositionAndRotationFollowInTheirOwnPhases) {
    auto* state = Follow();
    state->positionUpdateMode_ = TransformFollowTransformState::UpdateMode::LateUpdate;
    state->rotationUpdateMode_ = TransformFollowTransformState::UpdateMode::FixedUpdate;
    state->CheckoutEnter(owner.actor);
    // A frame too short for a physics step: only the after-frame phase runs.
    Frames(1, engine::Time::fixedDeltaTime() * 0.5f);
    // Without a lerp a single step covers the full distance, while the rotation still waits for
    // its own phase.
    EXPECT_EQ(follower->transform()->position(), engine::Vector3(0, 0, 8));
    EXPECT_EQ(follower->transform()->rotation(), engine::Quaternion::Identity());
    // Together with the half step before, one and a half steps have now passed, enough for one
    // physics step to turn the follower.
    Frames(1, engine::Time::fixedDeltaTime());
    EXPECT_NEAR(follower->transform()->forward().x, 1.0f, 1e-4f);
}

TEST_F(AttachmentTest, AFollowInThePhysicsStepLerpsByThePhysicsStepsDeltaWhateverTheFrame) {
    auto* state = Follow();
    state->lerpPosition_ = true;
    state->followRotation_ = false;
    // No position phase has been set: the physics step is the default.
    state->CheckoutEnter(owner.actor);
    const float step = engine::Time::fixedDeltaTime();
    Frames(1, step * 2.0f); // two physics steps in one long frame
    // This is the share of the gap left after one physics step, so two steps leave its square.
    // With a step of 0.02 it is 0.8, and the follower reaches 8 * (1 - 0.64) = 2.88. A single lerp
    // over the whole frame would give 8 * 0.4 = 3.2 instead.
    const float kept = 1.0f - engine::Mathf::Clamp01(step * 10.0f);
    EXPECT_NEAR(follower->transform()->position().z, 8.0f * (1.0f - kept * kept), 1e-3f);
}

TEST_F(AttachmentTest, ReParentingKeepsTheLocalOffsetOnlyWhenAskedAndPutsItBackAtExit) {
    engine::SceneObject* home = engine::SceneObject::Create("Home");
    follower->transform()->SetParent(home->transform(), false);
    // An offset other than zero is needed to tell the two modes apart: one carries it over to the
    // new parent, the other drops it.
    follower->transform()->SetLocalPosition({1, 0, 0});
    // The second pass starts from what the first one's exit restored, so an incomplete restoration
    // would also upset it.
    for (bool keep : {true, false}) {
        auto* state = owner.object()->AddComponent<OnEnterParentTransformToTransformState>();
        state->follower_.Key = followerKey;
        state->target_.Key = targetKey;
        state->keepSameLocalValues_ = keep;
        state->onExitSetParentDefault_ = true;
        state->CheckoutEnter(owner.actor);
        // All the work is done on entering, so the state is finished without a frame. It must
        // still be exited, since that is what undoes the re-parenting.
        EXPECT_TRUE(state->IsFinished());
        EXPECT_EQ(follower->transform()->parent(), target->transform());
        const engine::Vector3 expected = keep ? engine::Vector3(1, 0, 0) : engine::Vector3(0, 0, 0);
        EXPECT_NEAR(engine::Vector3::Distance(follower->transform()->localPosition(), expected), 0.0f, 1e-4f) << keep;
        state->CheckoutExit();
        EXPECT_EQ(follower->transform()->parent(), home->transform());
        // The offset returns even when entering had set it to zero, so the state has to remember
        // it from before the change.
        EXPECT_EQ(follower->transform()->localPosition(), engine::Vector3(1, 0, 0));
    }
}

TEST_F(AttachmentTest, WeaponsGoIntoTheHandsAndStayWhereTheHandsLeftThemAtExit) {
    auto* leftHandKey = MakeKey<TransformCVK>("leftHand");
    auto* rightHandKey = MakeKey<TransformCVK>("rightHand");
    auto* leftHandleKey = MakeKey<TransformCVK>("leftHandle");
    auto* rightHandleKey = MakeKey<TransformCVK>("rightHandle");
    engine::SceneObject* rack = engine::SceneObject::Create("Rack");
    engine::SceneObject* hands[2] = {engine::SceneObject::Create("LeftHand"), engine::SceneObject::Create("RightHand")};
    engine::SceneObject* handles[2] = {engine::SceneObject::Create("Axe"), engine::SceneObject::Create("Shield")};
    hands[0]->transform()->SetPosition({-1, 1, 0});
    hands[1]->transform()->SetPosition({1, 1, 0});
    // Both handles start under the rack, the parent they must be given back to.
    for (engine::SceneObject* handle : handles) handle->transform()->SetParent(rack->transform(), false);
    owner.Set(leftHandKey, engine::Ref<engine::Transform>(hands[0]->transform()));
    owner.Set(rightHandKey, engine::Ref<engine::Transform>(hands[1]->transform()));
    owner.Set(leftHandleKey, engine::Ref<engine::Transform>(handles[0]->transform()));
    owner.Set(rightHandleKey, engine::Ref<engine::Transform>(handles[1]->transform()));
    auto* state = owner.object()->AddComponent<MoveWeaponsOnHandState>();
    state->leftHandWeaponPoint_.Key = leftHandKey;
    state->rightHandWeaponPoint_.Key = rightHandKey;
    state->leftWeaponHandle_.Key = leftHandleKey;
    state->rightWeaponHandle_.Key = rightHandleKey;
    state->CheckoutEnter(owner.actor);
    EXPECT_EQ(handles[0]->transform()->parent(), hands[0]->transform());
    // The handle takes the hand's place as well as its parent: the rack stands at the origin and
    // the hand at (1, 1, 0).
    EXPECT_EQ(handles[1]->transform()->position(), engine::Vector3(1, 1, 0));
    // The shield is now a child of this hand and moves with it, which separates the place at exit
    // from the place where it was picked up.
    hands[1]->transform()->SetPosition({3, 1, 0});
    state->CheckoutExit();
    EXPECT_EQ(handles[1]->transform()->parent(), rack->transform());
    // The parent is restored but the position is not: the shield keeps the world position the hand
    // had last, rather than jumping back to the rack.
    EXPECT_EQ(handles[1]->transform()->position(), engine::Vector3(3, 1, 0));
}

TEST(FollowRelation, TheActorSitsOnTheRelatedActorFromTheNextFrameOn) {
    Fighter rider{"Rider"};
    Fighter horse{"Horse"};
    horse.object()->transform()->SetPosition({2, 0, 2});
    auto* mount = engine::DataAsset::Create<RelationKey>();
    // The relation runs from the rider to the horse under the key mount. The stack below holds
    // that one key, so resolving it from the rider leads to the horse.
    rider.actor->AddRelation(mount, horse.actor);
    auto* definer = rider.object()->AddComponent<RelationStackDefinition>();
    definer->SetRelationObject(rider.object()->GetComponent<RelationObject>());
    definer->SetStack({mount});
    auto* state = rider.object()->AddComponent<FollowRelationState>();
    state->relationStack_ = definer;
    state->CheckoutEnter(rider.actor);
    // Entering only starts the following; the position is first written by a frame's update.
    EXPECT_EQ(rider.object()->transform()->position(), engine::Vector3(0, 0, 0)) << "not at enter";
    Frames(1);
    EXPECT_EQ(rider.object()->transform()->position(), engine::Vector3(2, 0, 2));
}

} // namespace
} // namespace kestrun::effects_test
