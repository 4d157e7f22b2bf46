#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"
#include "framework/foundation/extensions/k_matrix_extensions.h"
#include "framework/foundation/extensions/k_mechanical_extension.h"
#include "framework/foundation/extensions/k_vector_calculation_extensions.h"

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using Calc = kestrun::KVectorCalculationExtensions;

constexpr float kPi = engine::Mathf::PI;

void ExpectVector(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A body whose physics position lags its transform, as after a queued move.
struct FakeBody {
    engine::Transform* body;
    Vector3 physicsPosition;
    std::vector<Vector3> moves;
    std::vector<Quaternion> turns;

    Vector3 position() const { return physicsPosition; }
    engine::Transform* transform() const { return body; }
    void MovePosition(Vector3 p) { moves.push_back(p); }
    void MoveRotation(Quaternion q) { turns.push_back(q); }
};

struct FakeBody2D {
    engine::Transform* body;
    float angle = 0;
    float spin = 0;

    engine::Transform* transform() const { return body; }
    float rotation() const { return angle; }
    void SetRotation(float degrees) { angle = degrees; }
    void SetAngularVelocity(float degreesPerSecond) { spin = degreesPerSecond; }
};

struct TurnCase {
    const char* what;
    float actual;
    float expected;
};

TEST(TurnAnglesTest, TwoAndThreeDimensionalTurns) {
    const Vector3 up = Vector3::Up();
    const TurnCase cases[] = {
        {"2D same direction is exactly 0", Calc::ClockwiseRadians2D({1, 0}, {1, 0}), 0.0f},
        {"2D clockwise quarter", Calc::ClockwiseRadians2D({1, 0}, {0, -1}), kPi / 2},
        {"2D counterclockwise quarter", Calc::CounterClockwiseRadians2D({1, 0}, {0, 1}), kPi / 2},
        {"2D counterclockwise three quarters", Calc::CounterClockwiseRadians2D({1, 0}, {0, -1}), 3 * kPi / 2},
        {"2D counterclockwise same direction", Calc::CounterClockwiseRadians2D({0, 2}, {0, 1}), 0.0f},
        {"3D clockwise about up", Calc::ClockwiseRadians3D({1, 0, 0}, {0, 0, -1}, up), kPi / 2},
        {"3D the other way about up", Calc::ClockwiseRadians3D({1, 0, 0}, {0, 0, 1}, up), 3 * kPi / 2},
        {"3D flipped normal swaps", Calc::ClockwiseRadians3D({1, 0, 0}, {0, 0, -1}, -up), 3 * kPi / 2},
        {"3D flipped normal swaps back", Calc::ClockwiseRadians3D({1, 0, 0}, {0, 0, 1}, -up), kPi / 2},
        {"3D counterclockwise mirrors", Calc::CounterClockwiseRadians3D({1, 0, 0}, {0, 0, 1}, up), kPi / 2},
        {"3D normal need not be perpendicular",
         Calc::ClockwiseRadians3D({1, 0, 0}, {0, 0, -1}, {0.3f, 0.5f, 0.2f}), kPi / 2},
        {"3D same direction", Calc::ClockwiseRadians3D({0, 0, 1}, {0, 0, 1}, up), 0.0f},
    };
    for (const TurnCase& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.what;
    EXPECT_EQ(Calc::ClockwiseRadians2D({1, 0}, {1, 0}), 0.0f);
}

struct ClampCase {
    const char* what;
    Vector3 current;
    float desired;
    float expected;
};

// A 90-degree sector about up from +Z clockwise to +X.
TEST(SectorClampTest, CutsTurnsToTheSector) {
    const Vector3 start{0, 0, 1}, end{1, 0, 0}, axis = Vector3::Up();
    const Vector3 thirty{0.5f, 0, 0.8660254f};
    const ClampCase cases[] = {
        {"inside toward the end", thirty, 30, 30},
        {"past the end", thirty, 120, 59.99f},
        {"inside toward the start", thirty, -10, -10},
        {"past the start", thirty, -50, -29.99f},
        {"no turn", thirty, 0, 0},
        {"at the end there is no room", end, 5, 0},
        {"at the start there is no room back", start, -5, 0},
        // Outside the sector (100 degrees from the start): a turn toward the end
        // is cut to the negative room, back inside.
        {"outside turns back in", Quaternion::AngleAxis(100, axis) * start, 5, -10.01f},
    };
    for (const ClampCase& c : cases)
        EXPECT_NEAR(Calc::GetClampedRotationAngle(c.current, c.desired, start, end, axis), c.expected, 1e-3f)
            << c.what;
    EXPECT_FALSE(std::signbit(Calc::GetClampedRotationAngle(end, 5, start, end, axis)));
    EXPECT_TRUE(std::signbit(Calc::GetClampedRotationAngle(start, -5, start, end, axis)));
    EXPECT_TRUE(std::isnan(Calc::GetClampedRotationAngle(thirty, NAN, start, end, axis)));
}

TEST(SectorClampTest, RotateClampedTurnsByTheClampedAngleOrNotAtAll) {
    const Vector3 start{0, 0, 1}, end{1, 0, 0}, axis = Vector3::Up();
    const Vector3 thirty{0.5f, 0, 0.8660254f};
    EXPECT_TRUE(Calc::RotateClamped(thirty, 0, start, end, axis).Equals(thirty));
    EXPECT_TRUE(Calc::RotateClamped(end, 5, start, end, axis).Equals(end));
    ExpectVector(Calc::RotateClamped(thirty, 30, start, end, axis), Quaternion::AngleAxis(30, axis) * thirty);
    ExpectVector(Calc::RotateClamped(thirty, 120, start, end, axis), Quaternion::AngleAxis(59.99f, axis) * thirty);
}

class PositionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        a = engine::SceneObject::Create("a")->transform();
        b = engine::SceneObject::Create("b")->transform();
        a->SetPosition({1, 0, 0});
        b->SetPosition({1, 3, 4});
    }
    engine::Transform* a = nullptr;
    engine::Transform* b = nullptr;
};

TEST_F(PositionsTest, DistancesAndDirectionsAcrossArgumentKinds) {
    FakeBody body{a, {1, 0, -4}, {}, {}};
    EXPECT_FLOAT_EQ(Calc::DistanceTo(*a, *b), 5.0f);
    EXPECT_FLOAT_EQ(Calc::DistanceTo(Vector3{1, 0, 0}, *b), 5.0f);
    // The body stands at its physics position, not at its transform.
    EXPECT_FLOAT_EQ(Calc::DistanceTo(body, *a), 4.0f);
    EXPECT_FLOAT_EQ(Calc::DistanceTo(body, body), 0.0f);
    EXPECT_FLOAT_EQ(Calc::DistanceTo(Vector2{0, 0}, Vector2{3, 4}), 5.0f);
    ExpectVector(Calc::DirectionTo(*a, *b), {0, 0.6f, 0.8f});
    ExpectVector(Calc::DirectionTo(body, Vector3{1, 0, 0}), {0, 0, 1});
    Vector2 flat = Calc::DirectionTo(Vector2{0, 0}, Vector2{0, 2});
    EXPECT_FLOAT_EQ(flat.y, 1.0f);
    EXPECT_TRUE(Calc::DirectionTo(*a, *a).Equals(Vector3::Zero()));
    EXPECT_TRUE(Calc::DirectionTo(Vector3{0, 0, 0}, Vector3{0, 0, 0.000005f}).Equals(Vector3::Zero()));
    ExpectVector(Calc::Pos(*a), {1, 0, 0});
}

TEST_F(PositionsTest, OffsetsAndVelocities) {
    ExpectVector(Calc::VectorTo({1, 1, 1}, {0, 3, 1}), {-1, 2, 0});
    ExpectVector(Calc::VectorDistanceTo(*b, *a), {0, 3, 4});
    ExpectVector(Calc::VectorDistanceTo(Vector3{5, 5, 5}, Vector3{2, 7, 5}), {3, 2, 0});
    ExpectVector(Calc::VelocityTo(*a, Vector3{-2, 4, 0}), Calc::VectorTo({1, 0, 0}, {-2, 4, 0}), 1e-5f);
    ExpectVector(Calc::Absolute({-1, 2, -3}), {1, 2, 3});
    EXPECT_FLOAT_EQ(Calc::Dot({1, 2, 3}, {4, 5, 6}), 32.0f);
    ExpectVector(Calc::Rotate({0, 0, 1}, Vector3::Up(), 90), {1, 0, 0});
    ExpectVector(Calc::RotateToNewNormal({1, 0, 0}, Vector3::Up(), Vector3::Forward()), {1, 0, 0});
    ExpectVector(Calc::RotateToNewNormal({0, 1, 0}, Vector3::Up(), Vector3::Forward()), {0, 0, 1});
}

TEST(MatrixExtensionsTest, TakesPlacementApartAndRebuildsIt) {
    Quaternion turn = Quaternion::Euler(10, 20, 30);
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, turn, {2, 3, 4});
    ExpectVector(kestrun::KMatrixExtensions::ExtractPosition(m), {1, 2, 3});
    ExpectVector(kestrun::KMatrixExtensions::ExtractScale(m), {2, 3, 4}, 1e-4f);
    EXPECT_TRUE(kestrun::KMatrixExtensions::ExtractRotation(m) == turn);

    Matrix4x4 moved = kestrun::KMatrixExtensions::SetPositionGet(m, {7, 8, 9});
    ExpectVector(kestrun::KMatrixExtensions::ExtractPosition(moved), {7, 8, 9});
    EXPECT_FLOAT_EQ(m.m03, 1.0f); // the argument is a value

    Matrix4x4 turned = kestrun::KMatrixExtensions::SetEulerGet(m, {0, 90, 0});
    EXPECT_TRUE(kestrun::KMatrixExtensions::ExtractRotation(turned) == Quaternion::Euler(0, 90, 0));
    ExpectVector(kestrun::KMatrixExtensions::ExtractScale(turned), {2, 3, 4}, 1e-4f);
    ExpectVector(kestrun::KMatrixExtensions::ExtractPosition(turned), {1, 2, 3});
}

TEST(MatrixExtensionsTest, OddBottomRowsCountAndSurvive) {
    Matrix4x4 m = Matrix4x4::Identity();
    m.SetRow(3, {3, 0, 0, 5});
    ExpectVector(kestrun::KMatrixExtensions::ExtractScale(m), {std::sqrt(10.0f), 1, 1});
    EXPECT_FLOAT_EQ(kestrun::KMatrixExtensions::SetPositionGet(m, {1, 1, 1}).m33, 5.0f);
}

TEST(MatrixExtensionsTest, TransformMatrixUsesWorldPlacement) {
    engine::SceneObject* parent = engine::SceneObject::Create("parent");
    engine::SceneObject* child = engine::SceneObject::Create("child");
    child->transform()->SetParent(parent->transform());
    parent->transform()->SetLocalScale({2, 2, 2});
    child->transform()->SetPosition({1, 2, 3});
    Matrix4x4 m = kestrun::KMatrixExtensions::GetTransformMatrix(*child->transform());
    ExpectVector(kestrun::KMatrixExtensions::ExtractPosition(m), {1, 2, 3});
    ExpectVector(kestrun::KMatrixExtensions::ExtractScale(m), {2, 2, 2}, 1e-5f);
}

class SteeringTest : public ::testing::Test {
protected:
    void SetUp() override {
        ship = engine::SceneObject::Create("ship")->transform();
        engine::FrameClock::BeginFrame(0.1f);
    }
    engine::Transform* ship = nullptr;
};

TEST_F(SteeringTest, AimSnapsTheRotationBeforeTurning) {
    FakeBody2D body{ship, 95, 0};
    kestrun::KMechanicalExtension::AimAtTarget(body, {0, 1}, 1);
    EXPECT_FLOAT_EQ(body.angle, -270.0f);
    FakeBody2D low{ship, -275, 0};
    kestrun::KMechanicalExtension::AimAtTarget(low, {0, 1}, 1);
    EXPECT_FLOAT_EQ(low.angle, 90.0f);
    // Heading 90, rotation 90: nothing to turn.
    EXPECT_FLOAT_EQ(low.spin, 0.0f);
}

TEST_F(SteeringTest, AimSpinsByTheHeadingDifferenceScaledByTheFrame) {
    FakeBody2D body{ship, 0, 0};
    kestrun::KMechanicalExtension::AimAtTarget(body, {1, 1}, 2);
    EXPECT_NEAR(body.spin, 45.0f * engine::Time::deltaTime() * 2 * 100, 1e-3f);
    // Past the half turn the difference wraps the short way.
    FakeBody2D back{ship, -170, 0};
    kestrun::KMechanicalExtension::AimAtTarget(back, {-1, 0.01f}, 1);
    EXPECT_LT(back.spin, 0.0f);
}

TEST_F(SteeringTest, HomingWithoutATargetChangesNothing) {
    FakeBody body{ship, {}, {}, {}};
    float gained = 3;
    engine::SceneObject* goal = engine::SceneObject::Create("goal");
    engine::Ref<engine::Transform> gone = goal->transform();
    engine::Object::DestroyImmediate(goal);
    kestrun::KMechanicalExtension::HomingMovement(body, 1, 1, 1, 1, gained, gone);
    EXPECT_FLOAT_EQ(gained, 3.0f);
    EXPECT_TRUE(body.moves.empty());
    EXPECT_TRUE(body.turns.empty());
}

TEST_F(SteeringTest, HomingQueuesAMoveAlongTheBentHeading) {
    engine::SceneObject* goal = engine::SceneObject::Create("goal");
    goal->transform()->SetPosition({10, 0, 0});
    FakeBody body{ship, {}, {}, {}};
    float gained = 0;
    float dt = engine::Time::deltaTime();
    kestrun::KMechanicalExtension::HomingMovement(body, 2, 4, 1000, 1, gained, goal->transform());
    // A large directing speed turns fully toward the goal at once.
    EXPECT_FLOAT_EQ(gained, dt * 4);
    ASSERT_EQ(body.moves.size(), 1u);
    ExpectVector(body.moves[0], Vector3{1, 0, 0} * (gained + 2) * dt);
    ASSERT_EQ(body.turns.size(), 1u);
    EXPECT_TRUE(body.turns[0] == Quaternion::LookRotation({1, 0, 0}));
}

} // namespace
