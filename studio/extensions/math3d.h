#pragma once
// Geometry of the pointer mapping (line-plane intersection) and a sampled
// cubic Bezier curve.

#include <vector>

#include "engine/math/vector3.h"

namespace velmor {

class Math3d {
public:
    Math3d() = delete;

    // False (and a zero intersection) for a line parallel to the plane; the
    // point may lie behind linePoint. Any direction length gives the true point.
    static bool LinePlaneIntersection(engine::Vector3& intersection, engine::Vector3 linePoint,
                                      engine::Vector3 lineDirection, engine::Vector3 planeNormal,
                                      engine::Vector3 planePoint);
};

class BezierCurve {
public:
    BezierCurve() = delete;

    static engine::Vector3 DeCasteljausAlgorithm(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c,
                                                 engine::Vector3 d, float t);
    // Eleven points: t = 0, 0.1, ... 0.9 by single-precision steps, then D.
    static void GetBezierCurve(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
                               std::vector<engine::Vector3>& points);
};

} // namespace velmor
