#pragma once
// Angle tests of the detectors, where a boundary is exclusive:
//
//   if (KDetectionMath::IsStrictlyBelowAngle(forward, toTarget, 45.0f)) ...
//
// A direction built from floats rarely lands exactly on a boundary (a
// target at 45 degrees measures 44.99998 or 45.00002), so the angle is
// measured in double precision and angles within kEqualAngle degrees of
// the limit count as on it.

#include "engine/math/vector3.h"

namespace kestrun {

struct KDetectionMath final {
    KDetectionMath() = delete;

    static constexpr double kEqualAngle = 1e-4;

    static double AngleDegrees(engine::Vector3 from, engine::Vector3 to);
    static bool OnAngle(double angle, float limit);
    static bool IsStrictlyBelowAngle(engine::Vector3 from, engine::Vector3 to, float limit);
    static bool IsStrictlyAboveAngle(engine::Vector3 from, engine::Vector3 to, float limit);
};

} // namespace kestrun
