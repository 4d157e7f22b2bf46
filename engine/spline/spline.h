#pragma once
// A Catmull-Rom spline through control points in its object's local space,
// with an arc-length table: distances along it turn into its own curve
// parameter t (0 at the first point, 1 at the last), and a parameter gives
// the world point and the world tangent there.
//
//   spline->SetPoints({{0, 0, 0}, {1, 0, 1}, {2, 0, 0}});
//   float t = spline->DistanceToParameter(0.5f);  // clamped to the spline
//   Vector3 at = spline->EvaluatePosition(t);      // world
//   Vector3 along = spline->EvaluateTangent(t);    // world, d(point)/dt, not normalised
//
// Each span between two points is a uniform Catmull-Rom segment over its
// neighbours; the ends take mirrored neighbours (2 p0 - p1), so the curve
// starts and ends at its first and last points. Lengths are measured along
// the local curve (the object's scale does not stretch them). A spline of
// one point has length 0 and stands at that point; one of none at its
// object. The table is built when first needed after the points change.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"

namespace engine {

class Spline final : public Component {
public:
    const std::vector<Vector3>& points() const { return points_; }
    void SetPoints(std::vector<Vector3> points);
    int segmentCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

    float Length() const;
    // The parameter at a distance from the start, the distance clamped to 0..Length.
    float DistanceToParameter(float distance) const;
    // The distance from the start to a parameter (clamped to 0..1).
    float ParameterToDistance(float t) const;

    Vector3 EvaluateLocalPosition(float t) const;
    Vector3 EvaluateLocalTangent(float t) const;
    Vector3 EvaluatePosition(float t) const;
    Vector3 EvaluateTangent(float t) const;

    static void Describe(TypeBuilder<Spline>& t);

private:
    // Chords per segment in the table.
    static constexpr int kSamplesPerSegment = 64;

    void EnsureTable() const;
    // The segment holding t and the local parameter in it.
    int Segment(float t, float& u) const;
    Vector3 Control(int index) const;

    std::vector<Vector3> points_;
    // Cumulative length at every sample, kSamplesPerSegment per segment.
    mutable std::vector<float> table_;
    mutable std::vector<Vector3> tableFor_;
};

// A follower: moves its object along a spline at a speed each frame,
// looping or stopping at the end, and turns it along the tangent.
class SplineFollower final : public Component {
public:
    Ref<Spline> spline;
    float speed = 0.0f;     // units per second of scaled time
    float distance = 0.0f;  // travelled from the start
    bool loop = false;

    bool isAtEnd() const;
    void Update() override;

    static void Describe(TypeBuilder<SplineFollower>& t);
};

// Registers the spline types for content.
void RegisterSplineTypes();

} // namespace engine
