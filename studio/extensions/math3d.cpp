#include "studio/extensions/math3d.h"

namespace velmor {

using engine::Vector3;

bool Math3d::LinePlaneIntersection(Vector3& intersection, Vector3 linePoint, Vector3 lineDirection,
                                   Vector3 planeNormal, Vector3 planePoint) {
    intersection = Vector3::Zero();
    const float denominator = Vector3::Dot(lineDirection, planeNormal);
    if (denominator == 0.0f) return false;
    const float t = Vector3::Dot(planePoint - linePoint, planeNormal) / denominator;
    // t is measured in lengths of the given direction, so the point lies along it
    // unnormalized; for the unit directions callers pass this is the same point.
    intersection = linePoint + lineDirection * t;
    return true;
}

Vector3 BezierCurve::DeCasteljausAlgorithm(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
    const float u = 1.0f - t;
    const Vector3 q = u * a + t * b;
    const Vector3 r = u * b + t * c;
    const Vector3 s = u * c + t * d;
    const Vector3 p = u * q + t * r;
    const Vector3 tt = u * r + t * s;
    return u * p + t * tt;
}

void BezierCurve::GetBezierCurve(Vector3 a, Vector3 b, Vector3 c, Vector3 d, std::vector<Vector3>& points) {
    points.clear();
    // Single-precision accumulation: the eleventh step lands just above 1.
    for (float t = 0.0f; t <= 1.0f; t += 0.1f) points.push_back(DeCasteljausAlgorithm(a, b, c, d, t));
    points.push_back(d);
}

} // namespace velmor
