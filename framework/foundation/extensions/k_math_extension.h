#pragma once
// Float helpers read as calls on the value: KMathExtension::Map(x, ...).

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace kestrun {

struct KMathExtension final {
    KMathExtension() = delete;

    static float Abs(float value) { return engine::Mathf::Abs(value); }
    // Halves round to even: 2.5 gives 2, 3.5 gives 4.
    static int RoundToInt(float value) { return engine::Mathf::RoundToInt(value); }
    static int CeilToInt(float value) { return engine::Mathf::CeilToInt(value); }
    static int FloorToInt(float value) { return engine::Mathf::FloorToInt(value); }
    static float Clamp(float value, float min, float max) { return engine::Mathf::Clamp(value, min, max); }
    static float Clamp01(float value) { return engine::Mathf::Clamp01(value); }
    // Clamped to the result range; resultMin for an empty value range.
    static float Map(float value, float valueMin, float valueMax, float resultMin, float resultMax) {
        if (valueMin == valueMax) return resultMin;
        return engine::Mathf::Lerp(resultMin, resultMax, (value - valueMin) / (valueMax - valueMin));
    }
    static engine::Quaternion ToAxisRotation(float value, engine::Vector3 angleAxis) {
        return engine::Quaternion::AngleAxis(value, angleAxis);
    }
};

} // namespace kestrun
