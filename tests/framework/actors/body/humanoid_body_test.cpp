// The humanoid body lookup filled from an animator's bone map.

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/avatar.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/actors/body/humanoid_body_transform.h"

namespace kestrun {
namespace {

using engine::HumanBone;
using engine::Transform;

// Keep character as the first member: members are initialized in the order they are declared, and
// the animator and body initializers already use it.
struct HumanoidBodyFixture : testing::Test {
    engine::SceneObject* character = engine::SceneObject::Create("Character");
    engine::Animator* animator = character->AddComponent<engine::Animator>();
    engine::Avatar* avatar = engine::DataAsset::Create<engine::Avatar>();
    HumanoidBodyTransform* body = character->AddComponent<HumanoidBodyTransform>();

    // Makes both halves of a bone: a transform in the hierarchy and a map entry with the same
    // name. The entry holds no transform, so the name is the only link between the two. Without a
    // parent the bone hangs directly under the character.
    Transform* Bone(HumanBone bone, const std::string& name, Transform* parent = nullptr) {
        auto* t = engine::SceneObject::Create(name)->transform();
        t->SetParent(parent == nullptr ? character->transform() : parent);
        avatar->bones.push_back({bone, name});
        return t;
    }
    // Makes a transform with no map entry, so it can be found only through the hierarchy.
    Transform* Child(Transform* parent, const std::string& name) {
        auto* t = engine::SceneObject::Create(name)->transform();
        t->SetParent(parent);
        return t;
    }
    void SetUp() override {
        // The avatar is handed over while its map is still empty, and the tests add bones to the
        // same object later. InsertBones must therefore read the map when it is called.
        animator->SetAvatar(avatar);
        body->SetAnimator(animator);
    }
};

TEST_F(HumanoidBodyFixture, EveryMappedBoneIsTakenWithItsNameAndAnAbsentUpperChestStaysEmpty) {
    // Pairs a bone with the getter that must return it. The names differ in places: Spine is read
    // by LowerSpine, Chest by MiddleSpine, and the upper and lower legs by the thigh and calf
    // getters.
    struct Row {
        HumanBone bone;
        Transform* (HumanoidBodyTransform::*read)() const;
    };
    const Row rows[] = {
        {HumanBone::Hips, &HumanoidBodyTransform::Hips},
        {HumanBone::Spine, &HumanoidBodyTransform::LowerSpine},
        {HumanBone::Chest, &HumanoidBodyTransform::MiddleSpine},
        {HumanBone::Neck, &HumanoidBodyTransform::Neck},
        {HumanBone::Head, &HumanoidBodyTransform::Head},
        {HumanBone::RightHand, &HumanoidBodyTransform::RightHand},
        {HumanBone::RightLowerArm, &HumanoidBodyTransform::RightLowerArm},
        {HumanBone::RightUpperArm, &HumanoidBodyTransform::RightUpperArm},
        {HumanBone::RightShoulder, &HumanoidBodyTransform::RightShoulder},
        {HumanBone::LeftHand, &HumanoidBodyTransform::LeftHand},
        {HumanBone::LeftLowerArm, &HumanoidBodyTransform::LeftLowerArm},
        {HumanBone::LeftUpperArm, &HumanoidBodyTransform::LeftUpperArm},
        {HumanBone::LeftShoulder, &HumanoidBodyTransform::LeftShoulder},
        {HumanBone::RightUpperLeg, &HumanoidBodyTransform::RightThigh},
        {HumanBone::RightLowerLeg, &HumanoidBodyTransform::RightCalf},
        {HumanBone::RightFoot, &HumanoidBodyTransform::RightFoot},
        {HumanBone::LeftUpperLeg, &HumanoidBodyTransform::LeftThigh},
        {HumanBone::LeftLowerLeg, &HumanoidBodyTransform::LeftCalf},
        {HumanBone::LeftFoot, &HumanoidBodyTransform::LeftFoot},
    };
    std::vector<Transform*> made;
    // made[i] belongs to rows[i]. The number of the enum value goes into the name, so no two bones
    // share one and a mix-up between fields shows.
    for (const Row& row : rows) made.push_back(Bone(row.bone, "bone" + std::to_string(static_cast<int>(row.bone))));
    body->InsertBones();
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ((body->*rows[i].read)(), made[i]) << "bone " << static_cast<int>(rows[i].bone);
        EXPECT_EQ(body->BoneName(rows[i].bone), "bone" + std::to_string(static_cast<int>(rows[i].bone)));
    }
    // UpperChest is not in the table, so it has no map entry: its transform is null and its name
    // is the empty string.
    EXPECT_EQ(body->UpperSpine(), nullptr);
    EXPECT_EQ(body->BoneName(HumanBone::UpperChest), "");
}

TEST_F(HumanoidBodyFixture, HandPointsAreChildrenNamedAfterTheHandWithTheSuffixes) {
    Transform* right = Bone(HumanBone::RightHand, "R_Hand");
    Transform* left = Bone(HumanBone::LeftHand, "L_Hand");
    // The point's name is the mapped name of the hand plus a suffix: "R_Hand" and "_grab" make
    // "R_Hand_grab".
    Transform* rightGrab = Child(right, "R_Hand_grab");
    Transform* leftAim = Child(left, "L_Hand_aim");
    Transform* rightHold = Child(right, "R_Hand_hold");
    Child(left, "R_Hand_grab"); // another hand's name: not the left grab point
    body->InsertBones();
    EXPECT_EQ(body->HandRightGrab(), rightGrab);
    // No child is named "R_Hand_aim", so the field is null; the hand itself is no substitute.
    EXPECT_EQ(body->HandRightAim(), nullptr);
    EXPECT_EQ(body->HandLeftGrab(), nullptr);
    EXPECT_EQ(body->HandLeftAim(), leftAim);

    // A new suffix picks another child; the second call overwrites every field.
    body->SetGrabSuffix("_hold");
    body->InsertBones();
    EXPECT_EQ(body->HandRightGrab(), rightHold);
}

TEST_F(HumanoidBodyFixture, ASecondFillOverwritesEverythingButTheRoot) {
    // Root has no map entry and is set by hand, which is why a refill has nothing to replace it
    // with.
    Transform* root = Child(character->transform(), "Root");
    body->SetRoot(root);
    Transform* head = Bone(HumanBone::Head, "Head");
    // Bone returns the new hand, which becomes the parent of its grab point in the same line.
    Child(Bone(HumanBone::RightHand, "Hand"), "Hand_grab");
    body->InsertBones();
    // Shows that the first fill set these fields; without it, the null checks below would also
    // pass if nothing had ever been found.
    ASSERT_EQ(body->Head(), head);
    ASSERT_NE(body->HandRightGrab(), nullptr);

    // Only the map is emptied and the transforms stay in the scene. The nulls below thus come from
    // lacking entries, and the grab point goes with its hand although "Hand_grab" is still that
    // hand's child.
    avatar->bones.clear(); // the map now lacks both
    body->InsertBones();
    EXPECT_EQ(body->Head(), nullptr);
    EXPECT_EQ(body->BoneName(HumanBone::Head), "");
    EXPECT_EQ(body->RightHand(), nullptr);
    EXPECT_EQ(body->HandRightGrab(), nullptr);
    EXPECT_EQ(body->Root(), root);
}

} // namespace
} // namespace kestrun

namespace kestrun {
namespace {

TEST(HumanoidBodyWithout, AnAnimatorLogsAndLeavesTheFieldsAlone) {
    // Made without the fixture, which would supply an animator. No fill has run before, so Hips is
    // null from the start and must still be null after the call.
    auto* body = engine::SceneObject::Create("Loose")->AddComponent<HumanoidBodyTransform>();
    engine::LogCapture log;
    body->InsertBones();
    EXPECT_TRUE(log.Contains("HumanoidBodyTransform needs an animator to insert bones"));
    EXPECT_EQ(body->Hips(), nullptr);
}

} // namespace
} // namespace kestrun
