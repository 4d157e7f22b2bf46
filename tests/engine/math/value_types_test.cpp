// Vector helpers, boxes, rectangles, planes and colours: the edges that
// callers lean on (no overshoot, inclusive faces, exclusive maxima, rounding).

#include "math_cases.h"

#include "engine/math/bounds.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector2_int.h"

namespace engine::test {
namespace {

using V3 = Vector3;

// The constructor takes the centre and the full size, so a size of 2 reaches 1 to each side.
Bounds UnitBox() { return Bounds(V3::Zero(), V3(2, 2, 2)); } // from -1 to 1

// Only the face toward the point moves. The x range goes from -1..1 to -1..3, which shifts the
// centre to 1 and makes the size 4.
Values EncapsulatedPoint() {
    Bounds box = UnitBox();
    box.Encapsulate(V3(3, 0, 0));
    return {box.min().x, box.max().x, box.center.x, box.size().x};
}

// The added box is centred at y = 5 with size 2 and spans 4 to 6. The result covers the gap
// between the boxes too, giving -1 to 6.
Values EncapsulatedBox() {
    Bounds box = UnitBox();
    box.Encapsulate(Bounds(V3(0, 5, 0), V3(2, 2, 2)));
    return {box.min().y, box.max().y};
}

Values RaycastOf(const Plane& plane, const Ray& ray) {
    // A start value that no row expects. The rows that miss want 0 or -8 here, so they also prove
    // that Raycast writes the distance when it returns false.
    float enter = -99.0f;
    bool hit = plane.Raycast(ray, enter);
    return {float(hit), enter};
}

Values SmoothDampVectorRun() {
    // Velocity is carried from step to step by reference. Declared inside the loop, it would
    // restart each time and the spring would lose its momentum.
    V3 value, velocity;
    for (int step = 0; step < 200; ++step) {
        value = V3::SmoothDamp(value, V3(3, 0, 4), velocity, 0.3f, Mathf::Infinity, 0.02f);
    }
    return Of(value);
}

std::vector<Case> ValueTypeCases() {
    // A ray from y = 10 pointing down meets this plane after 8 units. Pointing up, the plane lies
    // behind and the distance is -8. A point at y = 5 is 3 above it, and one at y = 0 is at -2.
    const Plane ground(V3::Up(), V3(0, 2, 0)); // y == 2, normal up
    // Edge rows pair a value on the limit with one just past it. A box centred at x = 2 starts at
    // 1 and touches the unit box, while one at 2.1 starts at 1.1 and misses. Rects differ: x = 2
    // on a width of 2 is already outside. Colours round in one place and truncate in another: 0.5
    // * 255 = 127.5 becomes 128 in FromColor, but the same 127.5 becomes 127 in Color32::Lerp.
    return {
        // Vectors.
        {"MoveTowardsStepsByTheLimit", Of(V3::MoveTowards(V3::Zero(), V3(10, 0, 0), 3)), Of(V3(3, 0, 0))},
        {"MoveTowardsNeverOvershoots", Of(V3::MoveTowards(V3::Zero(), V3(1, 0, 0), 5)), Of(V3(1, 0, 0)), 0.0f},
        {"ClampMagnitudeShortensOnlyLongVectors",
         Of({V3::ClampMagnitude(V3(3, 0, 4), 1).Magnitude(), V3::ClampMagnitude(V3(0.3f, 0, 0.4f), 1).Magnitude()}),
         Of({1, 0.5f})},
        {"ProjectOntoANormal", Of(V3::Project(V3(1, 2, 3), V3(0, 5, 0))), Of(V3(0, 2, 0))},
        {"ProjectOntoZeroIsZero", Of(V3::Project(V3(1, 2, 3), V3::Zero())), Of(V3::Zero()), 0.0f},
        {"ProjectOnPlaneDropsTheNormalPart", Of(V3::ProjectOnPlane(V3(1, 2, 3), V3::Up())), Of(V3(1, 0, 3))},
        {"ReflectMirrorsAboutTheNormal", Of(V3::Reflect(V3(1, -1, 0), V3::Up())), Of(V3(1, 1, 0)), 0.0f},
        {"VectorLerpClampsT", Of(V3::Lerp(V3::Zero(), V3(2, 4, 6), 2)), Of(V3(2, 4, 6)), 0.0f},
        {"VectorSmoothDampConverges", SmoothDampVectorRun(), Of(V3(3, 0, 4)), 1e-3f},
        {"VectorEqualityIsApproximate",
         Of({float(V3(1, 0, 0) == V3(1.000001f, 0, 0)), float(V3(1, 0, 0) == V3(1.0001f, 0, 0))}), Of({1, 0}), 0.0f},
        {"EqualsIsExact", Of(float(V3(1, 0, 0).Equals(V3(1.000001f, 0, 0)))), Of(0.0f), 0.0f},
        {"QuaternionEqualityIsApproximate",
         Of({float(Quaternion::AngleAxis(0.01f, V3::Up()) == Quaternion::Identity()),
             float(Quaternion::AngleAxis(1, V3::Up()) == Quaternion::Identity())}),
         Of({1, 0}), 0.0f},
        {"Vector2IntRoundsHalvesToEven", Of(Vector2(Vector2Int::RoundToInt({2.5f, -1.5f}))), Of(Vector2(2, -2)), 0.0f},

        // Bounds: faces are inside.
        {"EncapsulatePointGrowsTowardIt", EncapsulatedPoint(), Of({-1, 3, 1, 4})},
        {"EncapsulateBoundsCoversBoth", EncapsulatedBox(), Of({-1, 6})},
        {"BoundsContainsItsFaces", Of({float(UnitBox().Contains({1, 1, 1})), float(UnitBox().Contains({1.01f, 0, 0}))}),
         Of({1, 0}), 0.0f},
        {"TouchingBoundsIntersect",
         Of({float(UnitBox().Intersects(Bounds({2, 0, 0}, {2, 2, 2}))),
             float(UnitBox().Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})))}),
         Of({1, 0}), 0.0f},
        {"ClosestPointClampsOntoTheBox", Of(UnitBox().ClosestPoint({5, 0.5f, -3})), Of(V3(1, 0.5f, -1)), 0.0f},
        {"ClosestPointInsideIsThePoint", Of(UnitBox().ClosestPoint({0.2f, 0.3f, 0.4f})), Of(V3(0.2f, 0.3f, 0.4f)), 0.0f},

        // Rects: the maximum edges are outside.
        {"RectContainsMinimumNotMaximumEdges",
         Of({float(Rect(0, 0, 2, 1).Contains({0, 0})), float(Rect(0, 0, 2, 1).Contains({2, 0.5f}))}), Of({1, 0}), 0.0f},
        {"RectsSharingAnEdgeDoNotOverlap",
         Of({float(Rect(0, 0, 1, 1).Overlaps(Rect(1, 0, 1, 1))), float(Rect(0, 0, 1, 1).Overlaps(Rect(0.5f, 0.5f, 1, 1)))}),
         Of({0, 1}), 0.0f},
        {"MinMaxRectSpansTheCorners", Of(Rect::MinMaxRect(1, 2, 4, 6).center()), Of(Vector2(2.5f, 4)), 0.0f},

        // Rays and planes.
        {"RayNormalisesItsDirection", Of(Ray(V3::Zero(), V3(0, 0, 5)).GetPoint(2)), Of(V3(0, 0, 2))},
        {"PlaneDistanceIsSigned", Of({ground.GetDistanceToPoint({0, 5, 0}), ground.GetDistanceToPoint({3, 0, 1})}),
         Of({3, -2})},
        {"PlaneSideIsTheNormalSide", Of({float(ground.GetSide({0, 3, 0})), float(ground.GetSide({0, 1, 0}))}), Of({1, 0}), 0.0f},
        {"PlaneRaycastHitsAhead", RaycastOf(ground, Ray({0, 10, 0}, V3::Down())), Of({1, 8})},
        {"PlaneRaycastParallelMisses", RaycastOf(ground, Ray({0, 10, 0}, V3::Right())), Of({0, 0}), 0.0f},
        {"PlaneRaycastBehindMissesWithNegativeDistance", RaycastOf(ground, Ray({0, 10, 0}, V3::Up())), Of({0, -8})},

        // Colours.
        {"Color32RoundsHalvesToEvenAndClamps", Of(Color32::FromColor(Color(0.5f, 1.5f, -1.0f, 1.0f))),
         Of(Color32(128, 255, 0, 255)), 0.0f},
        {"Color32ToColorScalesDown", Of(Color32(255, 0, 51, 255).ToColor()), Of(Color(1, 0, 0.2f, 1))},
        {"ColorLerpClampsT", Of(Color::Lerp(Color::Black(), Color::White(), 3)), Of(Color::White()), 0.0f},
        {"Color32LerpTruncates", Of(Color32::Lerp({0, 0, 0, 0}, {255, 255, 10, 255}, 0.5f)),
         Of(Color32(127, 127, 5, 127)), 0.0f},
    };
}

// A separate suite lets row names repeat across tables: MoveTowardsStepsByTheLimit is also a row
// in the Mathf table.
class ValueTypes : public testing::TestWithParam<Case> {};

TEST_P(ValueTypes, Hold) { ExpectMatches(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Math, ValueTypes, testing::ValuesIn(ValueTypeCases()), CaseName);

// Both ends are covered: one past the last component, a negative index and a row beyond the
// fourth.
TEST(MathIndexing, OutOfRangeThrows) {
    EXPECT_THROW(Vector3()[3], std::out_of_range);
    EXPECT_THROW(Quaternion()[-1], std::out_of_range);
    EXPECT_THROW(Matrix4x4()(4, 0), std::out_of_range);
    Matrix4x4 m = Matrix4x4::Identity();
    m(1, 3) = 7.0f; // row 1 of column 3: the translation's y
    // Storage is column-major, so the flat index is row + 4 * column = 1 + 4 * 3 = 13. The field
    // name m13 instead reads row, then column.
    EXPECT_EQ(m[13], 7.0f);
    EXPECT_EQ(m.m13, 7.0f);
}

// Short values are padded to two decimals and longer ones rounded, so 0.126 prints as 0.13.
TEST(VectorText, UsesTwoDecimals) { EXPECT_EQ(Vector3(1, -2.5f, 0.126f).ToString(), "(1.00, -2.50, 0.13)"); }

} // namespace
} // namespace engine::test
