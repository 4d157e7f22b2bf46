// The yard's physics states: the ground flag at exit, a turn that a zero
// or filtered-out direction leaves alone and that follows its update kind,
// the movement step toward a desired velocity over moving ground, a scale
// along its curve over an empty range, and relations set up with a live
// instance.

#include <gtest/gtest.h>

#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/fields/relations/relation_object.h"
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

// The runner stands on ground moving at (1, 0, 0): it is pushed toward the
// desired velocity plus the ground's, turns to face its way, and reports
// its velocity relative to the ground.
TEST_F(YardPhysicsTest, MovementReachesTheDesiredVelocityOverTheGroundAndStopsAtExit) {
    auto* runner = Child("Runner")->GetComponent<engine::Rigidbody>();
    State("Move")->CheckoutEnter(actor);
    Frames(8); // 50 physics steps
    EXPECT_NEAR(runner->velocity().x, 3.0f, 0.01f);
    EXPECT_NEAR(runner->velocity().z, 0.0f, 0.01f);
    const engine::Vector3 relative = Var<Vector3CVK>("velocity")->Value();
    EXPECT_NEAR(relative.x, 2.0f, 0.01f);
    EXPECT_NEAR(relative.z, 0.0f, 0.01f);
    EXPECT_NEAR(runner->transform()->forward().x, 1.0f, 1e-3f) << "it faces its way";

    State("Move")->CheckoutExit();
    Var<Vector3CVK>("desired")->SetValue({0, 0, -2});
    Frames(4);
    EXPECT_NEAR(runner->velocity().x, 3.0f, 0.01f) << "an exited state no longer pushes";
    EXPECT_NEAR(runner->velocity().z, 0.0f, 0.01f);
}

TEST_F(YardPhysicsTest, InTheAirOnlyTheAirControlSteersAndGravityPullsThreefold) {
    auto* runner = Child("Runner")->GetComponent<engine::Rigidbody>();
    State("Drift")->CheckoutEnter(actor);
    Frames(1);
    EXPECT_FLOAT_EQ(runner->velocity().x, 0.0f) << "no air control";
    EXPECT_LT(runner->velocity().y, 0.0f);
    EXPECT_EQ(runner->rotation(), engine::Quaternion::Identity()) << "told not to rotate";
    State("Drift")->CheckoutExit();
}

// With angular velocity the turn runs in physics steps, without in frames;
// a change of the flag while entered moves the step across. Frames of 1 ms
// run no physics step, so only the per-frame step can turn the body.
TEST_F(YardPhysicsTest, TheTurnMovesBetweenPhysicsStepsAndFramesWithItsFlag) {
    auto* runner = Child("Runner")->GetComponent<engine::Rigidbody>();
    State("TurnSwitch")->CheckoutEnter(actor);
    Frames(3, 0.001f);
    EXPECT_EQ(runner->rotation(), engine::Quaternion::Identity()) << "on physics steps only";
    Var<boolCVK>("flag")->SetValue(false);
    Frames(3, 0.001f);
    const engine::Quaternion turned = runner->rotation();
    EXPECT_GT(engine::Quaternion::Angle(turned, engine::Quaternion::Identity()), 0.1f) << "now each frame";
    Var<boolCVK>("flag")->SetValue(true);
    Frames(3, 0.001f);
    EXPECT_EQ(runner->rotation(), turned) << "back on physics steps: no frame turns it twice";
    Frames(2);
    EXPECT_GT(engine::Quaternion::Angle(runner->rotation(), turned), 0.1f);
    State("TurnSwitch")->CheckoutExit();
    const engine::Quaternion left = runner->rotation();
    Var<boolCVK>("flag")->SetValue(false);
    Frames(2);
    EXPECT_EQ(runner->rotation(), left) << "exited, neither step runs";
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

TEST_F(YardPhysicsTest, ATemplateIsSetUpAsAPooledInstanceAndTheTemplateStaysUntouched) {
    auto* shield = engine::Resources::Load<engine::SceneObject>("templates/Shield");
    ASSERT_NE(shield, nullptr);
    State("Guard")->CheckoutEnter(actor);
    auto* weapon = engine::Resources::Load<RelationKey>("keys/Weapon.asset.json");
    auto* owner = engine::Resources::Load<RelationKey>("keys/Owner.asset.json");
    auto* own = dynamic_cast<IRelationObject*>(actor);
    ASSERT_NE(own, nullptr);
    IRelationObject* relation = own->GetRelation(weapon);
    ASSERT_NE(relation, nullptr);
    engine::SceneObject* instance = dynamic_cast<engine::Component*>(relation)->sceneObject();
    EXPECT_NE(instance, shield);
    EXPECT_EQ(instance->transform()->parent(), lab->transform());
    EXPECT_EQ(relation->GetRelation(owner), own);
    EXPECT_EQ(shield->transform()->parent(), nullptr);
}

} // namespace
} // namespace kestrun
