#pragma once
// A point walking along a path's corner list. It keeps the segment it is on
// and how far along it, so the remaining distance is the rest of that
// segment plus the lengths of the later ones. It only moves when asked:
// to the locally closest point to a position, or forward to where the path
// leaves a circle around a position (the look-ahead point).

#include <vector>

#include "engine/math/vector3.h"
#include "engine/navigation/movement_plane.h"

namespace engine {

class PathInterpolator {
public:
    // Two points or more make a valid path; fewer (or none) leave none.
    void SetPath(const std::vector<Vector3>& points);
    void ClearPath() { SetPath({}); }

    bool valid() const { return points_.size() >= 2; }
    Vector3 position() const;
    Vector3 endPoint() const { return points_.empty() ? Vector3::Zero() : points_.back(); }
    float remainingDistance() const;
    int segmentIndex() const { return segment_; }

    // Moves to the nearest point of the path to position found by walking
    // from the current segment backward and forward while it gets nearer
    // (a local, not global, search).
    void MoveToLocallyClosestPoint(Vector3 position, bool allowBackwards = true, bool allowForwards = true);
    // Moves forward to the first point, from the current one on, whose
    // distance in the plane from center reaches radius; to the end when the
    // rest of the path lies inside the circle. A current point already
    // outside the circle stays.
    void MoveToCircleIntersection2D(Vector3 center, float radius, const MovementPlane& plane);
    // The current point, then every later corner.
    void GetRemainingPath(std::vector<Vector3>& buffer) const;

private:
    float SegmentLength(int segment) const { return lengths_[static_cast<size_t>(segment)]; }
    float DistanceToSegment(int segment, Vector3 position, float& along) const;

    std::vector<Vector3> points_;
    std::vector<float> lengths_;   // per segment
    std::vector<float> suffixes_;  // per segment: the lengths of the segments after it
    int segment_ = 0;
    float along_ = 0.0f;
};

} // namespace engine
