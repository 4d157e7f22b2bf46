/*
 * Treats a curve as a function to differentiate and integrate numerically, and as cubic segments
 * whose area has a closed form. The derivative path samples slopes at even steps, optionally thins
 * the resulting points, and turns the rest into keys with smoothed tangents. The point-thinning
 * helpers are private to that path. Nothing is cached and the input curve is only read, so calls
 * are independent of each other.
 */
#include "studio/extensions/animation_curve_extensions.h"

#include <algorithm>
#include <cmath>

#include "engine/math/vector2.h"

namespace velmor {

using engine::AnimationCurve;
using engine::Vector2;

namespace {

// Divides the cross product of the line direction and the offset to p by the line's length. For p
// (1, 1), a (0, 0), b (2, 0) that is |2 * -1 - 0| / 2 = 1.
float DistanceToLine(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length = ab.Magnitude();
    // Coincident ends define no direction and would divide by zero, so the distance to that one
    // point is used.
    if (length == 0.0f) return (p - a).Magnitude();
    return std::abs(ab.x * (a.y - p.y) - (a.x - p.x) * ab.y) / length;
}

// Ramer-Douglas-Peucker: keeps the points farther than tolerance from the chord.
void Simplify(const std::vector<Vector2>& points, size_t first, size_t last, float tolerance,
              std::vector<bool>& keep) {
    if (last <= first + 1) return;
    float farthest = 0.0f;
    size_t index = first;
    for (size_t i = first + 1; i < last; ++i) {
        const float d = DistanceToLine(points[i], points[first], points[last]);
        if (d > farthest) {
            farthest = d;
            index = i;
        }
    }
    // A point exactly at the tolerance counts as close enough, and everything between the two ends
    // is dropped.
    if (farthest <= tolerance) return;
    keep[index] = true;
    // The kept point becomes an end of both halves; it lies strictly between first and last, so
    // each half is shorter and the recursion ends.
    Simplify(points, first, index, tolerance, keep);
    Simplify(points, index, last, tolerance, keep);
}

std::vector<Vector2> Simplified(const std::vector<Vector2>& points, float tolerance) {
    if (points.size() < 3) return points;
    std::vector<bool> keep(points.size(), false);
    // Simplify marks only points between its ends, so the outermost two must be marked here.
    keep.front() = keep.back() = true;
    Simplify(points, 0, points.size() - 1, tolerance, keep);
    std::vector<Vector2> result;
    for (size_t i = 0; i < points.size(); ++i)
        if (keep[i]) result.push_back(points[i]);
    return result;
}

} // namespace

float AnimationCurveExtensions::Differentiate(const AnimationCurve& curve, float x, float xMin, float xMax) {
    // Clamping turns the central difference into a one-sided one at either limit, which is why the
    // divisor is b - a and not 2 * Delta.
    const float a = std::max(xMin, x - Delta);
    const float b = std::min(xMax, x + Delta);
    return (curve.Evaluate(b) - curve.Evaluate(a)) / (b - a);
}

float AnimationCurveExtensions::Differentiate(const AnimationCurve& curve, float x) {
    if (curve.length() == 0) return 0.0f;
    return Differentiate(curve, x, curve[0].time, curve[curve.length() - 1].time);
}

std::vector<float> AnimationCurveExtensions::GetPointSlopes(const AnimationCurve& curve, int resolution) {
    std::vector<float> slopes;
    for (int i = 0; i < resolution; ++i)
        slopes.push_back(Differentiate(curve, static_cast<float>(i) / static_cast<float>(resolution)));
    return slopes;
}

AnimationCurve AnimationCurveExtensions::Derivative(const AnimationCurve& curve, int resolution, float smoothing) {
    const std::vector<float> slopes = GetPointSlopes(curve, resolution);
    std::vector<Vector2> points;
    for (size_t i = 0; i < slopes.size(); ++i)
        points.emplace_back(static_cast<float>(i) / static_cast<float>(resolution), slopes[i]);
    // The tolerance is a distance in the plane of time and slope, so it depends on how steep the
    // curve is.
    if (smoothing > 0.0f) points = Simplified(points, smoothing);
    std::vector<engine::Keyframe> keys;
    for (const Vector2& point : points) keys.emplace_back(point.x, point.y);
    AnimationCurve derivative(keys);
    // Tangents are smoothed only once the curve holds all of its keys, so that every neighbour is
    // in place.
    for (int i = 0; i < derivative.length(); ++i) derivative.SmoothTangents(i, 0.0f);
    return derivative;
}

// Trapezoid rule: the two ends weigh half, the inner samples one. A straight line from 0 to 1 over
// [0, 1] with 2 slices gives h = 0.5, sum = 0.5 + 0.5, result 0.5. sliceCount must be positive,
// and swapped bounds flip the sign.
float AnimationCurveExtensions::Integrate(const AnimationCurve& curve, float xStart, float xEnd, int sliceCount) {
    const float h = (xEnd - xStart) / static_cast<float>(sliceCount);
    float sum = (curve.Evaluate(xStart) + curve.Evaluate(xEnd)) / 2.0f;
    for (int i = 1; i < sliceCount; ++i) sum += curve.Evaluate(xStart + static_cast<float>(i) * h);
    return h * sum;
}

float AnimationCurveExtensions::AreaUnderCurve(const AnimationCurve& curve, float w, float h) {
    float area = 0.0f;
    for (int i = 0; i + 1 < curve.length(); ++i) {
        const engine::Keyframe& k0 = curve[i];
        const engine::Keyframe& k1 = curve[i + 1];
        const float delta = k1.time - k0.time;
        const float p0 = k0.value * h;
        // A cubic Hermite segment equals a Bezier whose inner control values lie a third of the
        // segment along each end tangent.
        const float p1 = k0.value * h + k0.outTangent * delta * h / 3.0f;
        const float p2 = k1.value * h - k1.inTangent * delta * h / 3.0f;
        const float p3 = k1.value * h;
        const float a0 = p0;
        // The control values become coefficients of a0 + a1 t + a2 t^2 + a3 t^3, whose integral
        // over 0..1 is the sum below. Values 0 and 1 with tangents 1 and delta 1 give a1 = 1, the
        // others 0, hence area 0.5 for w = h = 1.
        const float a1 = 3.0f * (p1 - p0);
        const float a2 = 3.0f * (p0 - 2.0f * p1 + p2);
        const float a3 = p3 - 3.0f * p2 + 3.0f * p1 - p0;
        area += delta * w * (a0 + a1 / 2.0f + a2 / 3.0f + a3 / 4.0f);
    }
    return area;
}

} // namespace velmor
