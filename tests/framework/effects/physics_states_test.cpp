// The yard's physics states: the ground flag at exit, a turn that a zero
// or filtered-out direction leaves alone, a scale along its curve over an
// empty range, and relations set up with a live instance.

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "framework/fields/relation_key.h"
#include "framework/fields/relation_object.h"
#include "lab_fixture.h"

namespace kestrun {
namespace {

class YardPhysicsTest : public test_support::LabTest {
protected:
    YardPhysicsTest() : LabTest("Yard") {}
};

TEST_F(YardPhysicsTest, TheGroundFlagIsKeptOrClearedAtExitAsAuthored) {
    State("Ground")->CheckoutEnter(actor);
    EXPECT_TRUE(Var<boolCVK>("onGround")->Value());
    Frames(2);
    EXPECT_TRUE(Var<boolCVK>("onGround")->Value());
    EXPECT_EQ(Var<Vector3CVK>("normal")->Value(), engine::Vector3(0, 1, 0));
    State("Ground")->CheckoutExit();
    EXPECT_TRUE(Var<boolCVK>("onGround")->Value());

    State("GroundClear")->CheckoutEnter(actor);
    State("GroundClear")->CheckoutExit();
    EXPECT_FALSE(Var<boolCVK>("onGround")->Value());
}

TEST_F(YardPhysicsTest, AZeroOrFilteredOutDirectionLeavesTheBodyAsItIs) {
    auto* body = Child("Crate")->GetComponent<engine::Rigidbody>();
    const engine::Quaternion start = body->rotation();
    State("Turn")->CheckoutEnter(actor);
    Frames(2);
    EXPECT_EQ(body->rotation(), start);
    Var<Vector3CVK>("aim")->SetValue({0, 1, 0}); // straight up: nothing is left of it
    Frames(2);
    EXPECT_EQ(body->rotation(), start);
    Var<Vector3CVK>("aim")->SetValue({1, 0, 0});
    Frames(4);
    EXPECT_NEAR(body->transform()->forward().x, 1.0f, 1e-3f);
    State("Turn")->CheckoutExit();
    Var<Vector3CVK>("aim")->SetValue({0, 0, -1});
    Frames(4);
    EXPECT_NEAR(body->transform()->forward().x, 1.0f, 1e-3f);
}

TEST_F(YardPhysicsTest, AnEmptyValueRangeReadsTheCurveAtZero) {
    engine::Transform* follower = Child("Follower")->transform();
    State("Grow")->CheckoutEnter(actor);
    EXPECT_EQ(follower->localScale(), engine::Vector3(1, 1, 1)); // halfway between 0 and 2
    State("Grow")->CheckoutExit();
    EXPECT_EQ(follower->localScale(), engine::Vector3::One());
}

TEST_F(YardPhysicsTest, RelationsAreSetUpBothWaysWithALiveInstanceMovedToTheActor) {
    engine::SceneObject* sword = Child("Sword");
    State("Arm")->CheckoutEnter(actor);
    EXPECT_TRUE(State("Arm")->IsFinished());
    EXPECT_EQ(sword->transform()->position(), lab->transform()->position());
    EXPECT_EQ(sword->transform()->parent(), lab->transform());
    auto* weapon = engine::Resources::Load<RelationKey>("keys/Weapon.asset.json");
    auto* owner = engine::Resources::Load<RelationKey>("keys/Owner.asset.json");
    auto* own = dynamic_cast<IRelationObject*>(actor);
    ASSERT_NE(own, nullptr);
    IRelationObject* swordRelation = own->GetRelation(weapon);
    ASSERT_NE(swordRelation, nullptr);
    EXPECT_EQ(swordRelation->GetRelation(owner), own);
}

} // namespace
} // namespace kestrun
