// What the step notices between steps: colliders moved, scaled or re-parented
// through their transforms, objects a pool switches off and on again, and
// after-step hooks that change the hook list while it runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/collision.h"
#include "engine/physics/physic_material.h"
#include "physics_scene.h"

namespace engine::test {
namespace {

// The top a ray coming down at x meets (the library casts on boxes to about a centimetre).
float TopAt(float x, float z = 0.0f) {
    RaycastHit hit;
    // A miss returns -1000, far below the surfaces in these tests, so it cannot be mistaken for a
    // real height.
    if (!Physics::Raycast({x, 50, z}, {0, -1, 0}, hit)) return -1000.0f;
    return hit.point.y;
}

TEST(PhysicsChangesTest, AStaticColliderFollowsTheTransformsAboveIt) {
    SceneObject* holder = SceneObject::Create("Holder");
    BoxCollider* box = MakeBox("Box", {0, 0, 0}, Vector3::One());
    // The holder is still at the origin, so parenting leaves the box in place and its local
    // position at zero.
    box->transform()->SetParent(holder->transform());
    Physics::Simulate(0.02f);
    EXPECT_NEAR(TopAt(0), 0.5f, 0.02f);

    holder->transform()->SetPosition({0, 2, 0});
    Physics::Simulate(0.02f);
    EXPECT_NEAR(TopAt(0), 2.5f, 0.02f) << "moved by its parent";

    holder->transform()->SetLocalScale({1, 3, 1});
    Physics::Simulate(0.02f);
    // The scale of 3 makes the half height 1.5 around a centre at y = 2.
    EXPECT_NEAR(TopAt(0), 3.5f, 0.02f) << "scaled by its parent";

    holder->transform()->SetLocalScale(Vector3::One());
    SceneObject* other = SceneObject::Create("Other");
    other->transform()->SetPosition({5, 0, 0});
    // Passing false keeps the local pose instead of the world pose, so the box jumps to the new
    // parent at x = 5. Keeping the world pose would leave it at x = 0 and fail the check.
    box->transform()->SetParent(other->transform(), false);
    Physics::Simulate(0.02f);
    EXPECT_EQ(TopAt(0), -1000.0f) << "re-parented away";
    EXPECT_NEAR(TopAt(5), 0.5f, 0.02f);
}

TEST(PhysicsChangesTest, AColliderMovedUnderABodyBecomesPartOfItAndBack) {
    MakeFloor();
    Rigidbody* body = MakeDynamicBox({0, 3, 0});
    // Gravity stays off until the wing is attached, so the body is still level with it and both
    // land at the same height.
    body->useGravity = false;
    BoxCollider* wing = MakeBox("Wing", {4, 3, 0}, Vector3::One());
    RunSteps(2);
    // The wing keeps its world place, 4 m to the side, and from now on is one of the body's
    // shapes.
    wing->transform()->SetParent(body->transform());
    body->useGravity = true;
    RunSteps(60);
    EXPECT_NEAR(wing->transform()->position().y, 0.5f, 0.02f) << "falls with the body and rests on the floor";
    EXPECT_NEAR(body->position().y, 0.5f, 0.02f);

    wing->transform()->SetParent(nullptr);
    // Off the body, the wing must stay where it is put. Its top is at 3.5, so a ball of radius 0.5
    // rests at 4.0.
    wing->transform()->SetPosition({4, 3, 0});
    Rigidbody* ball = MakeBall({4, 6, 0});
    RunSteps(60);
    EXPECT_NEAR(ball->position().y, 4.0f, 0.02f) << "a static collider again: the ball rests on it";
}

// A field changed on a floor that was already built, with no transform moving.
struct FieldChange {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*apply)(BoxCollider& floor);
    float restsAt; // the ball's height after it, or below zero: it falls through
};

class FieldChangeTest : public testing::TestWithParam<FieldChange> {};

TEST_P(FieldChangeTest, AFieldChangedInPlaceIsBuiltAtTheNextStep) {
    BoxCollider* floor = MakeFloor();
    // Balls are on layer 0, so this has no effect until the layer case moves the floor to layer 9.
    Physics::IgnoreLayerCollision(0, 9);
    floor->SetSharedMaterial(DataAsset::Create<PhysicMaterial>());
    Rigidbody* ball = MakeBall({0, 2, 0});
    RunSteps(60);
    // The ball first rests on the unchanged floor, which proves the floor was built before the
    // field changes.
    ASSERT_NEAR(ball->position().y, 0.5f, 0.02f);
    GetParam().apply(*floor);
    // The ball is lifted to y = 2, clear of the thickened floor, so it has to land again under the
    // new settings.
    ball->transform()->SetPosition({0, 2, 0});
    RunSteps(60);
    const float y = ball->position().y;
    if (GetParam().restsAt < 0.0f) EXPECT_LT(y, 0.0f) << GetParam().name << ": falls through";
    else EXPECT_NEAR(y, GetParam().restsAt, 0.03f) << GetParam().name;
}

// Height 3 around y = -0.5 puts the top at 1.0 and the ball at 1.5. A centre of 25 moves the floor
// to x from 15 to 35, away from the ball at x = 0.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldChangeTest,
    testing::Values(FieldChange{"trigger", [](BoxCollider& f) { f.isTrigger = true; }, -1.0f},
                    FieldChange{"layer", [](BoxCollider& f) { f.sceneObject()->SetLayer(9); }, -1.0f},
                    FieldChange{"size", [](BoxCollider& f) { f.size = {20, 3, 20}; }, 1.5f},
                    FieldChange{"centre", [](BoxCollider& f) { f.center = {25, 0, 0}; }, -1.0f}),
    [](const testing::TestParamInfo<FieldChange>& info) { return std::string(info.param.name); });

TEST(PhysicsChangesTest, AMaterialChangedInPlaceIsBuiltAtTheNextStep) {
    BoxCollider* floor = MakeFloor();
    auto* material = DataAsset::Create<PhysicMaterial>();
    floor->SetSharedMaterial(material);
    Rigidbody* ball = MakeBall({0, 0.5f, 0});
    RunSteps(10);
    // The floor keeps the same material object and only a value inside it changes, so comparing
    // material pointers would not notice this.
    material->bounciness = 1.0f;
    auto* own = ball->sceneObject()->GetComponent<SphereCollider>();
    own->SetSharedMaterial(material);
    ball->transform()->SetPosition({0, 3, 0});
    float highest = 0.0f;
    bool landed = false;
    for (int i = 0; i < 80; ++i) {
        RunSteps(1);
        // Heights count only once the ball moves upwards, or its starting height of 3 would pass
        // the check without a bounce.
        landed = landed || ball->velocity().y > 0.5f;
        if (landed) highest = std::max(highest, ball->position().y);
    }
    EXPECT_GT(highest, 2.0f) << "the ball bounces off the floor whose material turned bouncy";
}

TEST(PhysicsChangesTest, APooledBodySwitchedOffAndOnBehavesAsNewEachTime) {
    MakeFloor();
    Rigidbody* ball = MakeBall({0, 3, 0});
    SceneObject* object = ball->sceneObject();
    BoxCollider* crate = MakeBox("Crate", {6, 0.5f, 0}, Vector3::One());
    for (int round = 0; round < 5; ++round) {
        // The ball alternates between x = 0 and x = 3, so coming back at the place where it was
        // switched off would show.
        const float x = static_cast<float>(round % 2) * 3.0f;
        object->SetActive(false);
        // The crate starts enabled, so it is off in rounds 0, 2 and 4 and on in rounds 1 and 3.
        crate->enabled() ? crate->SetEnabled(false) : crate->SetEnabled(true);
        // This step runs while the ball is inactive, so the simulation sees it gone before it
        // returns.
        RunSteps(1);
        object->transform()->SetPosition({x, 3, 0});
        // The velocity is cleared because the object is reused, and speed left from the last round
        // must not carry over.
        ball->SetVelocity(Vector3::Zero());
        object->SetActive(true);
        RunSteps(80);
        EXPECT_NEAR(ball->position().x, x, 1e-3f) << "round " << round;
        EXPECT_NEAR(ball->position().y, 0.5f, 0.02f) << "round " << round << ": lands on the floor";
        // A ray at x = 6 meets the crate's top at 1 when it is enabled, and otherwise the floor at
        // 0.
        EXPECT_NEAR(TopAt(6), crate->enabled() ? 1.0f : 0.0f, 0.02f) << "round " << round;
    }
}

TEST(PhysicsChangesTest, HooksMayRemoveAndAddHooksWhileTheyRun) {
    std::vector<char> calls;
    // This is declared before the first hook so that the hook can capture it by reference. Its
    // real id is filled in afterwards, before any step runs.
    int second = 0;
    int first = Physics::AddAfterStepHook([&](float) {
        calls.push_back('a');
        Physics::RemoveAfterStepHook(first); // itself, while it runs
        Physics::RemoveAfterStepHook(second);
        // The hook added here must wait for the next step; running it in this one would add 'c' to
        // the first result.
        Physics::AddAfterStepHook([&](float) { calls.push_back('c'); });
    });
    second = Physics::AddAfterStepHook([&](float) { calls.push_back('b'); });
    Physics::Simulate(0.02f);
    EXPECT_EQ(calls, (std::vector<char>{'a'})) << "a removed hook is not called; an added one waits";
    Physics::Simulate(0.02f);
    // Only the added hook is left, because the first one removed both itself and the second.
    EXPECT_EQ(calls, (std::vector<char>{'a', 'c'}));
}

TEST(PhysicsChangesTest, AHookThatResetsTheEngineEndsTheStep) {
    // The record lives in the test and not in the engine, so it can still be read after the reset.
    std::vector<char> calls;
    Physics::AddAfterStepHook([&](float) {
        calls.push_back('a');
        ResetEngineState();
    });
    Physics::AddAfterStepHook([&](float) { calls.push_back('b'); });
    MakeBall({0, 1, 0});
    Physics::Simulate(0.02f);
    // The second hook was registered before the step, yet it must not run once the first has reset
    // the engine.
    EXPECT_EQ(calls, (std::vector<char>{'a'}));
    Physics::Simulate(0.02f);
    EXPECT_EQ(calls, (std::vector<char>{'a'})) << "the reset cleared the hooks";
}

} // namespace
} // namespace engine::test
