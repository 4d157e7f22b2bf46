#pragma once
// Calculus over animation curves: slopes, a derivative curve, trapezoid
// integrals and the exact area under the cubic segments.

#include <vector>

#include "engine/math/animation_curve.h"

namespace velmor {

class AnimationCurveExtensions {
public:
    AnimationCurveExtensions() = delete;

    static constexpr float Delta = 0.000001f;

    static float Differentiate(const engine::AnimationCurve& curve, float x, float xMin, float xMax);
    // Between the first and the last key.
    static float Differentiate(const engine::AnimationCurve& curve, float x);
    // Slopes at i / resolution for i in 0 .. resolution - 1.
    static std::vector<float> GetPointSlopes(const engine::AnimationCurve& curve, int resolution);
    // The slopes as a curve; smoothing > 0 simplifies the points first.
    static engine::AnimationCurve Derivative(const engine::AnimationCurve& curve, int resolution, float smoothing);
    static float Integrate(const engine::AnimationCurve& curve, float xStart, float xEnd, int sliceCount);
    static float IntegrateNew(const engine::AnimationCurve& curve, float xStart, float xEnd, int sliceCount) {
        return Integrate(curve, xStart, xEnd, sliceCount);
    }
    // Time scaled by w, values by h; 0 with fewer than two keys.
    static float AreaUnderCurve(const engine::AnimationCurve& curve, float w, float h);
};

} // namespace velmor
