// What a contact and a query report about the real shapes: the speed of an
// impact before the solver stopped it, rays on round shapes solved exactly,
// and shape changes seen by the next query.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/collision.h"
#include "physics_scene.h"

namespace engine::test {
namespace {

// The 0.02 s step set here fixes how far a body falls in a given number of steps, which the speed
// bounds below rely on. The reset after each test keeps one test's objects out of the next test's
// queries.
class ImpactAndShapeTest : public testing::Test {
protected:
    void SetUp() override { Time::SetFixedDeltaTime(0.02f); }
    void TearDown() override { ResetEngineState(); }
};

class FirstHit final : public Component {
public:
    bool hit = false;
    Vector3 velocity;
    void OnCollisionEnter(const Collision& c) override {
        // Only the first contact is kept, since a later touch after a bounce would replace the
        // impact speed with a smaller one.
        if (hit) return;
        hit = true;
        velocity = c.relativeVelocity;
    }
};

TEST_F(ImpactAndShapeTest, AnEnterRecordCarriesTheSpeedTheBallHitWith) {
    MakeFloor();
    // Falls 0.987 m: 4.4 m/s at the floor.
    Rigidbody* ball = MakeBall({0, 0.5f + 0.987f, 0});
    FirstHit* watch = ball->sceneObject()->AddComponent<FirstHit>();
    float fastest = 0.0f;
    // The speed is sampled before each step, so fastest ends as the fall speed going into the step
    // that made contact. The fall takes about 0.45 s, some 23 steps, so 60 steps are a limit and
    // not the expected count.
    for (int i = 0; i < 60 && !watch->hit; ++i) {
        fastest = std::max(fastest, -ball->velocity().y);
        RunSteps(1);
    }
    ASSERT_TRUE(watch->hit);
    std::printf("ball: fastest fall %.3f m/s, enter record %.3f m/s\n", fastest, watch->velocity.Magnitude());
    // The free-fall speed is sqrt(2 x 9.81 x 0.987) = 4.40 m/s. One step of gravity adds 0.196
    // m/s, so the window allows about one step either way, while a speed read after the solver
    // stopped the ball would be near zero and fail.
    EXPECT_GE(watch->velocity.Magnitude(), 4.0f);
    EXPECT_LE(watch->velocity.Magnitude(), 4.65f);
    EXPECT_GT(watch->velocity.y, 0.0f) << "the floor's velocity minus the ball's";
}

struct RayCase {
    const char* name;
    bool capsule;
    Vector3 scale;
    Vector3 origin;
    Vector3 direction;
};

// The fixture base brings the time step and the reset, and the parameter interface brings
// GetParam, so each case runs in a fresh scene.
class ExactRayTest : public ImpactAndShapeTest, public testing::WithParamInterface<RayCase> {};

TEST_P(ExactRayTest, ARayOnARoundShapeIsExact) {
    const RayCase& c = GetParam();
    SceneObject* o = SceneObject::Create("Round");
    o->transform()->SetPosition({1, 2, 3});
    o->transform()->SetRotation(Quaternion::Euler(20, 30, 40));
    o->transform()->SetLocalScale(c.scale);
    // The offset centre, together with the rotation and scale above, makes the test fail if the
    // ray is solved around the object's origin instead of the transformed centre.
    Vector3 centre{0.1f, -0.2f, 0.05f};
    if (c.capsule) {
        auto* cap = o->AddComponent<CapsuleCollider>();
        cap->center = centre;
        cap->radius = 0.4f;
        cap->height = 2.0f;
        // Direction 1 is the local y axis, which is why the expected axis below is the rotated up
        // vector.
        cap->direction = 1;
    } else {
        auto* ball = o->AddComponent<SphereCollider>();
        ball->center = centre;
        ball->radius = 0.7f;
    }
    Physics::Simulate(0.02f);
    RaycastHit hit;
    // The case directions are not all unit length, for example {1, 0.1, 0}. They are normalized so
    // that hit.distance is in metres and origin + dir * distance lands on the hit point.
    Vector3 dir = Vector3::Normalize(c.direction);
    ASSERT_TRUE(Physics::Raycast(c.origin, dir, hit, 100.0f));
    // The exact answer, in doubles: distance from the point to the shape's core is the radius.
    Transform* t = o->transform();
    Vector3 world = t->TransformPoint(centre);
    // Sizes use the absolute scale, so the mirrored y of -1 counts as 1. The signed scale still
    // acts on the centre through TransformPoint.
    Vector3 s{std::fabs(c.scale.x), std::fabs(c.scale.y), std::fabs(c.scale.z)};
    Vector3 core = world;
    // A sphere stays round under uneven scale by taking the largest axis: scale {2, -1, 1.5} gives
    // 0.7 x 2 = 1.4.
    float radius = 0.7f * std::max(s.x, std::max(s.y, s.z));
    if (c.capsule) {
        // A capsule's radius grows with the larger of the two axes across it, and its height with
        // the axis along it.
        radius = 0.4f * std::max(s.x, s.z);
        // The height is at least the diameter, so the core segment cannot get a negative length.
        // With scale y of 1.5 this is max(3, 0.8) / 2 - 0.4 = 1.1.
        float half = std::max(2.0f * s.y, 2.0f * radius) * 0.5f - radius;
        Vector3 axis = t->rotation() * Vector3::Up();
        // Clamping the projection picks the nearest core point: on the side it is the foot of the
        // perpendicular, on a cap it is the end of the segment.
        float along = std::clamp(Vector3::Dot(hit.point - world, axis), -half, half);
        core = world + axis * along;
    }
    Vector3 out = hit.point - core;
    float off = std::fabs(out.Magnitude() - radius);
    float normalError = (hit.normal - Vector3::Normalize(out)).Magnitude();
    float rayError = (c.origin + dir * hit.distance - hit.point).Magnitude();
    std::printf("%s: surface error %.2e m, normal error %.2e, point off the ray %.2e m\n", c.name, off, normalError,
                rayError);
    EXPECT_LT(off, 1e-4f);
    EXPECT_LT(normalError, 1e-4f);
    EXPECT_LT(rayError, 1e-4f);
}

// The cases cover a plain sphere, a mirrored and unevenly scaled one, and both parts of a capsule,
// whose hits are solved against a cylinder or a ball.
INSTANTIATE_TEST_SUITE_P(Shapes, ExactRayTest,
                         testing::Values(RayCase{"sphere", false, {1, 1, 1}, {-5, 2.1f, 3.2f}, {1, 0, 0}},
                                         RayCase{"scaled sphere", false, {2, -1, 1.5f}, {1.3f, 9, 2.6f}, {0, -1, 0.05f}},
                                         RayCase{"capsule side", true, {1, 1, 1}, {-5, 2.0f, 3.1f}, {1, 0.1f, 0}},
                                         RayCase{"capsule cap", true, {1, 1.5f, 1}, {1, 12, 3}, {0.02f, -1, 0.03f}}),
                         [](const testing::TestParamInfo<RayCase>& info) {
                             // Test names may not hold spaces, so "capsule side" becomes
                             // "capsule_side".
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

// No step runs between a change and its query, so each query has to pick up the new fields itself.
// The ray starts at x = -5, and the expected distance is the way to the box's left face.
TEST_F(ImpactAndShapeTest, AColliderResizedIsQueriedAtItsNewSizeInTheSameFrame) {
    BoxCollider* box = MakeBox("Box", {0, 0, 0}, Vector3::One());
    SphereCollider* ball = SceneObject::Create("Ball")->AddComponent<SphereCollider>();
    ball->transform()->SetPosition({10, 0, 0});
    ball->radius = 0.5f;
    Physics::Simulate(0.02f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // Width 4 puts the left face at -2, so the distance is 3.
    box->size = {4, 1, 1};
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f) << "size";
    box->center = {-1, 0, 0};
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f) << "centre";
    // Scale acts on both centre and size: the centre moves to -0.5 and the half width becomes 1,
    // so the face is at -1.5 and the distance 3.5.
    box->transform()->SetLocalScale({0.5f, 1, 1});
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f) << "scale";
    // The ball at x = 10 now starts at x = 8 and reaches the query ball around 8.5. At its old
    // radius it started at 9.5 and would be missed.
    ball->radius = 2.0f;
    EXPECT_EQ(Physics::OverlapSphere({8.5f, 0, 0}, 0.1f).size(), 1u) << "a grown ball overlaps at once";
}

struct ScaleCase {
    const char* name;
    ColliderShape shape;
    Vector3 scale;
    // The expected results follow; sizes that a shape type does not use are expected to be zero.
    Vector3 half;
    float radius, halfSegment;
};

class ScaleShapeTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleShapeTest, SizesComeFromTheAbsoluteScale) {
    const ScaleCase& c = GetParam();
    ScaledShape s = ScaleShape(c.shape, c.scale);
    EXPECT_NEAR((s.halfExtents - c.half).Magnitude(), 0.0f, 1e-6f);
    EXPECT_NEAR(s.radius, c.radius, 1e-6f);
    EXPECT_NEAR(s.halfSegment, c.halfSegment, 1e-6f);
}

ColliderShape Shape(ColliderShapeType type, Vector3 size, float radius, float height, int axis) {
    ColliderShape s;
    s.type = type;
    s.size = size;
    s.radius = radius;
    s.height = height;
    s.direction = axis;
    return s;
}

// MirroredBox gives 2 x 1 / 2, 4 x 0.5 / 2 and 6 x 2 / 2. The Capsule case has radius 0.5 x 2 = 1
// and half segment 4 / 2 - 1 = 1. The short capsule's height 1 is below its diameter 2, so its
// segment shrinks to zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleShapeTest,
    testing::Values(ScaleCase{"MirroredBox", Shape(ColliderShapeType::Box, {2, -4, 6}, 0, 0, 1), {-1, 0.5f, 2}, {1, 1, 6}, 0, 0},
                    ScaleCase{"NegativeRadiusSphere", Shape(ColliderShapeType::Sphere, {}, -0.5f, 0, 1), {1, -3, 2}, {}, 1.5f, 0},
                    ScaleCase{"Capsule", Shape(ColliderShapeType::Capsule, {}, 0.5f, 4, 1), {2, 1, 1}, {}, 1.0f, 1.0f},
                    ScaleCase{"ShortCapsuleIsABall", Shape(ColliderShapeType::Capsule, {}, 1, 1, 2), {1, 1, 1}, {}, 1, 0},
                    ScaleCase{"NegativeHeightCapsule", Shape(ColliderShapeType::Capsule, {}, 0.5f, -4, 0), {-1, 1, 1}, {}, 0.5f, 1.5f}),
    [](const testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::test
