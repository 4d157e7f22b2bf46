/*
 * Moves a point along a polyline and answers where it is and how far it has to go. The whole
 * position is a segment index and a distance along that segment; SetPath resets both and caches
 * the lengths the other methods rely on. One move follows the closest point to a position, the
 * other advances to where the path leaves a circle.
 */
#include "engine/navigation/path_interpolator.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

void PathInterpolator::SetPath(const std::vector<Vector3>& points) {
    points_ = points;
    lengths_.clear();
    suffixes_.clear();
    segment_ = 0;
    along_ = 0.0f;
    if (!valid()) return;
    const size_t segments = points_.size() - 1;
    lengths_.resize(segments);
    suffixes_.resize(segments);
    for (size_t i = 0; i < segments; ++i) lengths_[i] = Vector3::Distance(points_[i], points_[i + 1]);
    float later = 0.0f;
    // Runs backwards to sum what lies after each segment: lengths 3, 4, 5 give suffixes 9, 5, 0.
    // At 1 along the middle segment, remainingDistance is then 4 - 1 + 5 = 8.
    for (size_t i = segments; i-- > 0;) {
        suffixes_[i] = later;
        later += lengths_[i];
    }
}

Vector3 PathInterpolator::position() const {
    if (!valid()) return points_.empty() ? Vector3::Zero() : points_.front();
    const float length = SegmentLength(segment_);
    const float t = length > 0.0f ? along_ / length : 0.0f;
    return Vector3::LerpUnclamped(points_[static_cast<size_t>(segment_)], points_[static_cast<size_t>(segment_) + 1],
                                  t);
}

float PathInterpolator::remainingDistance() const {
    // Infinity rather than zero, so that having no path does not look like having arrived.
    if (!valid()) return Mathf::Infinity;
    return SegmentLength(segment_) - along_ + suffixes_[static_cast<size_t>(segment_)];
}

// Returns the squared distance and sets along to the clamped projection. For a segment from (0, 0,
// 0) to (10, 0, 0) and position (12, 0, 3), along is 10 and the result 4 + 9 = 13. A segment of no
// length is treated as its first point, which avoids dividing by zero.
float PathInterpolator::DistanceToSegment(int segment, Vector3 position, float& along) const {
    const Vector3 a = points_[static_cast<size_t>(segment)];
    const Vector3 b = points_[static_cast<size_t>(segment) + 1];
    const float length = SegmentLength(segment);
    along = length > 0.0f ? Mathf::Clamp(Vector3::Dot(position - a, (b - a) / length), 0.0f, length) : 0.0f;
    const Vector3 onSegment = length > 0.0f ? a + (b - a) * (along / length) : a;
    return (position - onSegment).SqrMagnitude();
}

void PathInterpolator::MoveToLocallyClosestPoint(Vector3 position, bool allowBackwards, bool allowForwards) {
    if (!valid()) return;
    float bestAlong = 0.0f;
    float best = DistanceToSegment(segment_, position, bestAlong);
    int bestSegment = segment_;
    const int last = static_cast<int>(lengths_.size()) - 1;
    for (int s = segment_ + 1; allowForwards && s <= last; ++s) {
        float along = 0.0f;
        const float d = DistanceToSegment(s, position, along);
        // Stops at the first segment that is farther away, so a path that doubles back is not cut
        // short: squared distances 9, 4, 6, 1 settle on the 4. A tie moves on, which carries the
        // point past a shared corner; the backward search needs a strictly closer segment.
        if (d > best) break;
        best = d;
        bestSegment = s;
        bestAlong = along;
    }
    if (allowBackwards && bestSegment == segment_) {
        for (int s = segment_ - 1; s >= 0; --s) {
            float along = 0.0f;
            const float d = DistanceToSegment(s, position, along);
            if (d >= best) break;
            best = d;
            bestSegment = s;
            bestAlong = along;
        }
    }
    segment_ = bestSegment;
    along_ = bestAlong;
}

void PathInterpolator::MoveToCircleIntersection2D(Vector3 center, float radius, const MovementPlane& plane) {
    if (!valid()) return;
    const Vector2 c = plane.ToPlane(center);
    const float r2 = radius * radius;
    // A point already on or outside the circle stays where it is; this method only moves forward.
    if ((plane.ToPlane(position()) - c).SqrMagnitude() >= r2) return;
    const int last = static_cast<int>(lengths_.size()) - 1;
    for (int s = segment_; s <= last; ++s) {
        const Vector2 a = plane.ToPlane(points_[static_cast<size_t>(s)]);
        const Vector2 b = plane.ToPlane(points_[static_cast<size_t>(s) + 1]);
        const Vector2 d = b - a;
        const float dd = d.SqrMagnitude();
        const float t0 = s == segment_ && SegmentLength(s) > 0.0f ? along_ / SegmentLength(s) : 0.0f;
        if (dd > 1e-12f) {
            // |a + d t - c|^2 = r^2; the larger root is where the segment leaves the circle.
            const Vector2 f = a - c;
            const float bq = Vector2::Dot(f, d);
            const float cq = f.SqrMagnitude() - r2;
            const float disc = bq * bq - dd * cq;
            if (disc >= 0.0f) {
                // With a = (0, 0), b = (10, 0), c = (2, 0) and radius 5: bq = -20, cq = -21, disc
                // = 2500, so t = (20 + 50) / 100 = 0.7, the point (7, 0). A t above 1 means the
                // segment ends inside the circle, and the next one is tried.
                const float t = (-bq + std::sqrt(disc)) / dd;
                if (t >= t0 && t <= 1.0f) {
                    segment_ = s;
                    along_ = t * SegmentLength(s);
                    return;
                }
            }
        }
    }
    // No exit was found ahead, so the point goes to the end of the path.
    segment_ = last;
    along_ = SegmentLength(last);
}

// Appends to the buffer without clearing it. The next corner is skipped when the point already
// stands on it, so it is not listed twice.
void PathInterpolator::GetRemainingPath(std::vector<Vector3>& buffer) const {
    if (!valid()) return;
    const Vector3 at = position();
    buffer.push_back(at);
    for (size_t i = static_cast<size_t>(segment_) + 1; i < points_.size(); ++i)
        if (!(i == static_cast<size_t>(segment_) + 1 && points_[i] == at)) buffer.push_back(points_[i]);
}

} // namespace engine
