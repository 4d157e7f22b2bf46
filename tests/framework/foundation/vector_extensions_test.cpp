/*
 * Compares the vector helpers with results worked out by hand, mostly as tables of actual and
 * expected values. Inputs such as {1, 2, 3} have distinct components, so a swapped or misplaced
 * axis changes the result.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/loop/random.h"
#include "framework/foundation/extensions/vector_extensions.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using kestrun::VectorExtensions;

// The label is printed on failure, since all rows share one assertion.
struct Vector3Case {
    const char* what;
    Vector3 actual;
    Vector3 expected;
};

TEST(VectorExtensionsTest, ThreeDimensionalResults) {
    const Vector3 v{1, 2, 3};
    // Angles above 180 lose 360, so 350 becomes -10 while 180 itself stays. The plane letters name
    // the targets of x and y in order: {1, 2} on ZX puts 1 into z and 2 into x, giving {2, 0, 1}.
    // Omitted optional components keep their old value.
    const Vector3Case cases[] = {
        {"signed angles", VectorExtensions::ConvertSignedAngles({350, 180, 90}), {-10, 180, 90}},
        {"181 becomes -179", VectorExtensions::ConvertSignedAngles({181, 0, 360}), {-179, 0, 0}},
        {"on ZX", VectorExtensions::ToVector3OnZX({1, 2}), {2, 0, 1}},
        {"on XZ", VectorExtensions::ToVector3OnXZ({1, 2}), {1, 0, 2}},
        {"on YX", VectorExtensions::ToVector3OnYX({1, 2}), {2, 1, 0}},
        {"on YZ", VectorExtensions::ToVector3OnYZ({1, 2}), {0, 1, 2}},
        {"on ZY", VectorExtensions::ToVector3OnZY({1, 2}), {0, 2, 1}},
        {"on XY", VectorExtensions::ToVector3OnXY({1, 2}), {1, 2, 0}},
        {"swap XZ", VectorExtensions::SwapXZ(v), {3, 2, 1}},
        {"swap YZ", VectorExtensions::SwapYZ(v), {1, 3, 2}},
        {"with y only", VectorExtensions::With(v, std::nullopt, 7.0f), {1, 7, 3}},
        {"with nothing", VectorExtensions::With(v), {1, 2, 3}},
        {"multiplied z only", VectorExtensions::WithMultiplied(v, {}, {}, 2.0f), {1, 2, 6}},
        {"added y only", VectorExtensions::WithAdded(v, {}, 1.0f), {1, 3, 3}},
        {"y added", VectorExtensions::WithYAdded(v, 5), {1, 7, 3}},
        {"add x", VectorExtensions::AddX(v, 1), {2, 2, 3}},
        {"add z", VectorExtensions::AddZ(v, -3), {1, 2, 0}},
        {"with x", VectorExtensions::WithX(v, 0), {0, 2, 3}},
        {"with z", VectorExtensions::WithZ(v, 0), {1, 2, 0}},
        {"multiplied", VectorExtensions::MultipliedBy(v, 2), {2, 4, 6}},
        {"2D multiplied lands on x-y", VectorExtensions::MultipliedBy(Vector2{1, 2}, 3), {3, 6, 0}},
        {"scaled", VectorExtensions::ScaleWith(v, {2, 0, -1}), {2, 0, -3}},
    };
    for (const Vector3Case& c : cases)
        EXPECT_TRUE(c.actual.Equals(c.expected)) << c.what << ": " << c.actual.ToString();
}

TEST(VectorExtensionsTest, TwoDimensionalResults) {
    const Vector3 v{1, 2, 3};
    // The letters name the components read, in order: by ZX takes z then x, so {1, 2, 3} gives {3,
    // 1}. The factor 99 in the last row shows that scaling a 2D vector ignores the third
    // component.
    const std::pair<Vector2, Vector2> cases[] = {
        {VectorExtensions::ToVector2ByZX(v), {3, 1}}, {VectorExtensions::ToVector2ByXZ(v), {1, 3}},
        {VectorExtensions::ToVector2ByXY(v), {1, 2}}, {VectorExtensions::ToVector2ByYX(v), {2, 1}},
        {VectorExtensions::ToVector2ByYZ(v), {2, 3}}, {VectorExtensions::ToVector2ByZY(v), {3, 2}},
        {VectorExtensions::WithX(Vector2{1, 2}, 5), {5, 2}}, {VectorExtensions::WithY(Vector2{1, 2}, 5), {1, 5}},
        {VectorExtensions::ScaleWith(Vector2{1, 2}, {3, 4, 99}), {3, 8}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_TRUE(cases[i].first.Equals(cases[i].second)) << "case " << i;
}

// The integer range includes its lower end and excludes its upper one, while the float range
// excludes both. Changing a range from one type to the other therefore changes the result at the
// lower bound.
TEST(VectorExtensionsTest, RangesDifferAtTheirEnds) {
    EXPECT_TRUE(VectorExtensions::ContainsInBetween(engine::Vector2Int{2, 5}, 2));
    EXPECT_FALSE(VectorExtensions::ContainsInBetween(engine::Vector2Int{2, 5}, 5));
    EXPECT_FALSE(VectorExtensions::ContainsInBetween(Vector2{2, 5}, 2));
    EXPECT_FALSE(VectorExtensions::ContainsInBetween(Vector2{2, 5}, 5));
    EXPECT_TRUE(VectorExtensions::ContainsInBetween(Vector2{2, 5}, 3));
}

// No tolerance is used for zero, so even a component of 1e-20 counts as non-zero.
TEST(VectorExtensionsTest, ZeroTestIsExactAndEulerMatchesTheEngine) {
    EXPECT_TRUE(VectorExtensions::IsZero(Vector3::Zero()));
    EXPECT_FALSE(VectorExtensions::IsZero({1e-20f, 0, 0}));
    EXPECT_TRUE(VectorExtensions::ToQuaternion({10, 20, 30}) == engine::Quaternion::Euler(10, 20, 30));
}

// Seeding with 7 again repeats the random sequence, so the values match when the helper returns
// the first draw, taken with x as the lower and y as the upper bound.
TEST(VectorExtensionsTest, RandomFloatDrawsOnceFromTheRange) {
    engine::Random::InitState(7);
    float expected = engine::Random::Range(2.0f, 4.0f);
    engine::Random::InitState(7);
    EXPECT_EQ(VectorExtensions::GetRandomFloat({2, 4}), expected);
}

} // namespace
