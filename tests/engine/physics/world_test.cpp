// Whole-world behaviour: determinism, shapes of every kind, compound bodies.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/mesh_collider.h"
#include "physics_scene.h"

namespace engine::test {
namespace {

// A pile of boxes and balls dropped on a floor, as the poses after 120 steps.
std::vector<float> RunPile() {
    MakeFloor();
    std::vector<Rigidbody*> bodies;
    // Even numbers are boxes and odd ones balls, in three columns 0.7 apart, each body 0.9 above
    // the last. Box 4 starts at (0.7, 4.6, 0) and ball 5 at (1.4, 5.5, 0.5), so the pile leans and
    // topples.
    for (int i = 0; i < 12; ++i) {
        float x = static_cast<float>(i % 3) * 0.7f, y = 1.0f + static_cast<float>(i) * 0.9f;
        Rigidbody* b = i % 2 ? MakeBall({x, y, 0.1f * static_cast<float>(i)}) : MakeDynamicBox({x, y, 0});
        b->transform()->SetRotation(Quaternion::Euler(0, 10.0f * static_cast<float>(i), 5));
        bodies.push_back(b);
    }
    RunSteps(120);
    std::vector<float> poses;
    for (Rigidbody* b : bodies) {
        Vector3 p = b->position();
        Quaternion q = b->rotation();
        poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return poses;
}

TEST(PhysicsWorldTest, TheSameSceneRunTwiceIsBitIdentical) {
    std::vector<float> first = RunPile();
    // RunPile only adds objects, so the first floor and pile must be gone before the second run.
    // The first poses are plain floats and outlive them.
    ResetEngineState();
    std::vector<float> second = RunPile();
    ASSERT_EQ(first.size(), second.size());
    // EXPECT_EQ on floats allows no tolerance. Each body fills seven entries, so a failure at 17
    // is body 2 (17 / 7), entry 3, its q.x.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

TEST(PhysicsWorldTest, CapsulesAndMeshesCollideWithTheirShapes) {
    // A static mesh floor: two triangles spanning 20 x 20 at y = 0.
    SceneObject* ground = SceneObject::Create("Ground");
    auto* mesh = ground->AddComponent<MeshCollider>();
    // The corner order matters: (v2 - v0) x (v1 - v0) points to +y for both triangles, so the
    // floor faces the falling capsule.
    mesh->SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2});
    SceneObject* person = SceneObject::Create("Person");
    person->transform()->SetPosition({0, 3, 0});
    auto* capsule = person->AddComponent<CapsuleCollider>();
    capsule->radius = 0.34f;
    capsule->height = 1.85f;
    // Half the height of 1.85 is 0.925, which puts the capsule's foot at the object's origin. The
    // body's y is then the height of the foot.
    capsule->center = {0, 0.925f, 0};
    Rigidbody* body = person->AddComponent<Rigidbody>();
    // Keeps the capsule upright; if it tipped over, y would no longer measure the foot.
    body->constraints = RigidbodyConstraints::FreezeRotation;
    RunSteps(150);
    EXPECT_NEAR(body->position().y, 0.0f, 0.02f) << "the capsule's foot rests on the mesh";

    // A mesh replaced at run time: the ground drops by 2.
    mesh->SetMesh({{-10, -2, -10}, {10, -2, -10}, {10, -2, 10}, {-10, -2, 10}}, {0, 2, 1, 0, 3, 2});
    // Nothing pushes the body here. It has to notice that its support is gone and fall 2 more.
    RunSteps(150);
    EXPECT_NEAR(body->position().y, -2.0f, 0.02f);

    LogCapture log;
    // One vertex, but indices 1 and 2 point past it. The call reports this through the log, and
    // the old 6 indices (two triangles) remain.
    mesh->SetMesh({{0, 0, 0}}, {0, 1, 2});
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(mesh->triangles().size(), 6u) << "a bad mesh leaves the old one";
}

// Notes the receiver's own collider for each contact point, so one collider may appear several
// times.
class HitLog final : public Component {
public:
    std::vector<Collider*> thisColliders;
    void OnCollisionEnter(const Collision& c) override {
        for (const ContactPoint& p : c.contacts) thisColliders.push_back(p.thisCollider.get());
    }
};

TEST(PhysicsWorldTest, AColliderOnAChildIsPartOfTheBodysShape) {
    BoxCollider* floor = MakeFloor();
    Rigidbody* body = MakeBall({0, 3, 0});
    SceneObject* foot = SceneObject::Create("Foot");
    foot->transform()->SetParent(body->transform());
    foot->transform()->SetLocalPosition({0, -1.0f, 0});
    auto* footBox = foot->AddComponent<BoxCollider>();
    footBox->size = {0.5f, 0.5f, 0.5f};
    EXPECT_EQ(footBox->attachedRigidbody(), body);
    // Sits on the ball's object, not on the foot, and is added before the first step so that it
    // hears the first touch.
    auto* bodyLog = body->sceneObject()->AddComponent<HitLog>();
    RunSteps(150);
    // The foot (reaching 1.25 below the centre) carries the body.
    EXPECT_NEAR(body->position().y, 1.25f, 0.03f);
    // The foot's centre hangs 1 below the body: 1.25 - 1 = 0.25, half the box's height above the
    // floor.
    EXPECT_NEAR(foot->transform()->position().y, 0.25f, 0.03f);
    ASSERT_FALSE(bodyLog->thisColliders.empty()) << "the body's object hears of its part's contacts";
    EXPECT_EQ(bodyLog->thisColliders.front(), footBox);

    RaycastHit hit;
    // The ray runs at the height of the foot's centre. It reports the child's collider but the
    // parent's body.
    ASSERT_TRUE(Physics::Raycast({3, 0.25f, 0}, {-1, 0, 0}, hit));
    EXPECT_EQ(hit.collider.get(), footBox);
    EXPECT_EQ(hit.rigidbody(), body);
    (void)floor;
}

TEST(PhysicsWorldTest, GravityIsSettableAndABodyMayIgnoreIt) {
    Physics::SetGravity({0, 0, -5});
    Rigidbody* falling = MakeBall({0, 0, 0});
    Rigidbody* floating = MakeBall({5, 0, 0});
    floating->useGravity = false;
    Physics::Simulate(0.02f);
    // One step of 0.02 at -5 gives -0.1.
    EXPECT_NEAR(falling->velocity().z, -0.1f, 1e-5f);
    EXPECT_EQ(floating->velocity(), Vector3::Zero());
}

TEST(PhysicsWorldTest, AfterStepHooksRunBetweenIntegrationAndReports) {
    std::vector<float> seen;
    Rigidbody* ball = MakeBall({0, 0, 0});
    int id = Physics::AddAfterStepHook([&](float dt) {
        seen.push_back(ball->position().y);
        ball->AddForceAtPosition({0, 1, 0}, ball->position(), ForceMode::Impulse);
        EXPECT_EQ(dt, 0.02f);
    });
    RunSteps(2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_LT(seen[0], 0.0f) << "the hook sees the step's new pose";
    EXPECT_GT(ball->velocity().y, 0.5f) << "its impulse acts at the next step";
    // The hook captures locals by reference, so it must be gone before the test returns. The extra
    // step shows it no longer runs.
    Physics::RemoveAfterStepHook(id);
    RunSteps(1);
    EXPECT_EQ(seen.size(), 2u);
}

} // namespace
} // namespace engine::test
