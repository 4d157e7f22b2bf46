/*
 * Checks joints by stepping small scenes and reading back where the bodies went and what the joint
 * reported. A joint is added to the object of an existing body and acts from the following steps,
 * either against the world or against a connected body. Balls under gravity test holding and
 * breaking, while a scene without gravity shows which of two bodies is being towed.
 */
#include "engine/physics/joint.h"

#include <gtest/gtest.h>

#include "physics_scene.h"

namespace engine::test {
namespace {

class BreakLog final : public Component {
public:
    int breaks = 0;
    float force = 0.0f;
    void OnJointBreak(float breakForce) override {
        ++breaks;
        force = breakForce;
    }
};

// With no connected body set, the joint pins the ball to its place in the world, so gravity does
// not move it.
TEST(JointTest, AFixedJointHoldsABodyInPlace) {
    Rigidbody* body = MakeBall({0, 5, 0});
    body->sceneObject()->AddComponent<FixedJoint>();
    RunSteps(50);
    EXPECT_NEAR(body->position().y, 5.0f, 0.01f);
}

TEST(JointTest, AJointBreaksAboveItsBreakForceAndCallsBack) {
    Rigidbody* held = MakeBall({0, 5, 0});
    auto* strong = held->sceneObject()->AddComponent<FixedJoint>();
    strong->breakForce = 20.0f; // holds 9.81 N
    Rigidbody* dropped = MakeBall({3, 5, 0});
    auto* weak = dropped->sceneObject()->AddComponent<FixedJoint>();
    weak->breakForce = 5.0f;
    auto* log = dropped->sceneObject()->AddComponent<BreakLog>();
    RunSteps(30);
    EXPECT_EQ(log->breaks, 1);
    // The callback receives the limit that was exceeded, 5, and not the 9.81 N load.
    EXPECT_EQ(log->force, 5.0f);
    EXPECT_EQ(dropped->sceneObject()->GetComponent<FixedJoint>(), nullptr) << "a broken joint is destroyed";
    EXPECT_LT(dropped->position().y, 4.0f);
    EXPECT_NEAR(held->position().y, 5.0f, 0.01f);
    EXPECT_NEAR(strong->currentForce().Magnitude(), 9.81f, 0.5f);
}

TEST(JointTest, TheConnectedBodyCanBeSetAgainAtRunTime) {
    Physics::SetGravity(Vector3::Zero());
    Rigidbody* tow = MakeBall({0, 0, 0});
    tow->angularDrag = 0.0f;
    Rigidbody* first = MakeBall({2, 0, 0});
    Rigidbody* second = MakeBall({0, 0, 2});
    auto* joint = tow->sceneObject()->AddComponent<FixedJoint>();
    // The joint keeps the 2 m offset the bodies have when they are connected, which the distance
    // check below relies on.
    joint->SetConnectedBody(first);
    EXPECT_EQ(joint->connectedBody(), first);
    first->SetVelocity({3, 0, 0});
    RunSteps(10);
    EXPECT_GT(tow->position().x, 0.1f) << "the towing body follows the first";
    EXPECT_NEAR(first->position().x - tow->position().x, 2.0f, 0.02f);

    joint->SetConnectedBody(second);
    second->SetVelocity({0, 0, 3});
    // Both old partners are stopped first. Otherwise the released body would coast on and its
    // position check would fail even with the joint gone.
    first->SetVelocity(Vector3::Zero());
    tow->SetVelocity(Vector3::Zero());
    float before = first->position().x;
    RunSteps(10);
    EXPECT_GT(tow->position().z, 0.1f) << "now it follows the second";
    EXPECT_NEAR(first->position().x, before, 1e-4f) << "the first is free";
}

TEST(JointTest, AHingeTurnsAboutItsAxisOnly) {
    Rigidbody* door = MakeDynamicBox({1, 5, 0}, {2, 2, 0.1f});
    auto* hinge = door->sceneObject()->AddComponent<HingeJoint>();
    // The local anchor lies on the door's left edge, at {0, 5, 0} in the world.
    hinge->anchor = {-1, 0, 0};
    hinge->axis = {0, 1, 0};
    // The push lands on the far edge along z, so its torque is about y, the hinge axis. The turn
    // is negative about y, hence the absolute value below.
    door->AddForceAtPosition({0, 0, 5}, {2, 5, 0}, ForceMode::Impulse);
    RunSteps(20);
    EXPECT_NEAR(door->position().y, 5.0f, 0.02f) << "the hinge carries the door's weight";
    EXPECT_GT(std::abs(door->angularVelocity().y), 0.1f);
    EXPECT_NEAR(door->angularVelocity().x, 0.0f, 0.05f);
    Vector3 pivot = door->transform()->TransformPoint({-1, 0, 0});
    // The hinged edge has to stay at its starting point while the door swings.
    EXPECT_NEAR((pivot - Vector3{0, 5, 0}).Magnitude(), 0.0f, 0.06f);
}

} // namespace
} // namespace engine::test
