/*
 * Compares vectors axis by axis with an absolute tolerance, so a failure names the component that
 * is off.
 */
#pragma once
// Per-component closeness for the physics-facing tests.

#include <gtest/gtest.h>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace kestrun::test {

// EXPECT_NEAR does not end the test, so one call can report several axes.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

} // namespace kestrun::test
