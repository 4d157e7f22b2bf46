#pragma once
// One row type for the math tables: every result flattened to floats, so a
// single table can mix vectors, rotations, angles and flags.

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine::test {

using Values = std::vector<float>;

inline Values Of(float f) { return {f}; }
inline Values Of(std::initializer_list<float> values) { return Values(values); }
inline Values Of(Vector2 v) { return {v.x, v.y}; }
inline Values Of(Vector3 v) { return {v.x, v.y, v.z}; }
inline Values Of(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
inline Values Of(Color c) { return {c.r, c.g, c.b, c.a}; }
inline Values Of(Color32 c) { return {float(c.r), float(c.g), float(c.b), float(c.a)}; }
// q and -q are the same rotation: compare them with w made non-negative.
inline Values Of(Quaternion q) {
    if (q.w < 0.0f) return {-q.x, -q.y, -q.z, -q.w};
    return {q.x, q.y, q.z, q.w};
}
inline Values Of(const Matrix4x4& m) {
    Values values;
    for (int i = 0; i < 16; ++i) values.push_back(m[i]);
    return values;
}

struct Case {
    std::string name; // also the test's name: letters and digits only
    Values actual;
    Values expected;
    float tolerance = 1e-5f;
};

inline std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

inline std::string CaseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

inline void ExpectMatches(const Case& c) {
    ASSERT_EQ(c.actual.size(), c.expected.size());
    for (size_t i = 0; i < c.actual.size(); ++i) {
        EXPECT_NEAR(c.actual[i], c.expected[i], c.tolerance) << "component " << i;
    }
}

} // namespace engine::test
