/*
 * Evaluates a curve through stored points and converts between distance and parameter with a table
 * of summed chord lengths. Segment picks the span that holds t, Control supplies the four points
 * around it, and the world versions pass the local result through the transform. The distance
 * queries call EnsureTable first, so even const calls may rewrite the mutable table.
 * SplineFollower advances a distance, turns it into a parameter and places its object there.
 */
#include "engine/spline/spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace engine {

namespace {

// Gives p1 at u = 0 and p2 at u = 1; p0 and p3 only shape the curve between them.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

// d/du of the segment.
Vector3 CatmullRomDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    // At u = 0 this is (p2 - p0) / 2 and at u = 1 it is (p3 - p1) / 2, so adjoining segments share
    // the tangent at their common point.
    return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u +
                   3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * u * u);
}

} // namespace

// The table is left alone here: EnsureTable compares the points themselves, which also catches
// points_ being set through its registered field.
void Spline::SetPoints(std::vector<Vector3> points) { points_ = std::move(points); }

// Past either end, the neighbour mirrored through the end point.
Vector3 Spline::Control(int index) const {
    // Needs at least two points, which the callers check first. With points at x = 0 and x = 1,
    // index -1 gives x = -1 and index 2 gives x = 2.
    const int last = static_cast<int>(points_.size()) - 1;
    if (index < 0) return 2.0f * points_[0] - points_[1];
    if (index > last) return 2.0f * points_[last] - points_[last - 1];
    return points_[static_cast<size_t>(index)];
}

int Spline::Segment(float t, float& u) const {
    const int segments = segmentCount();
    const float scaled = Mathf::Clamp01(t) * static_cast<float>(segments);
    // With 3 segments, t = 0.5 scales to 1.5: segment 1, u = 0.5. At t = 1 the floor would name a
    // fourth segment, so the cap gives the last one with u = 1.
    const int segment = std::min(static_cast<int>(std::floor(scaled)), segments - 1);
    u = scaled - static_cast<float>(segment);
    return segment;
}

Vector3 Spline::EvaluateLocalPosition(float t) const {
    if (points_.empty()) return Vector3::Zero();
    if (points_.size() == 1) return points_[0];
    float u = 0.0f;
    const int i = Segment(t, u);
    return CatmullRom(Control(i - 1), Control(i), Control(i + 1), Control(i + 2), u);
}

// d(point)/dt over the whole parameter: the segment's derivative times the segment count.
Vector3 Spline::EvaluateLocalTangent(float t) const {
    if (points_.size() < 2) return Vector3::Zero();
    float u = 0.0f;
    const int i = Segment(t, u);
    return CatmullRomDerivative(Control(i - 1), Control(i), Control(i + 1), Control(i + 2), u) *
           static_cast<float>(segmentCount());
}

// The transform is applied at each call, so moving the object needs no new table.
Vector3 Spline::EvaluatePosition(float t) const { return transform()->TransformPoint(EvaluateLocalPosition(t)); }

Vector3 Spline::EvaluateTangent(float t) const { return transform()->TransformDirection(EvaluateLocalTangent(t)); }

void Spline::EnsureTable() const {
    // The test for an empty table matters for a spline without points: its points equal the empty
    // copy, yet Length still needs an entry to read.
    if (!table_.empty() && tableFor_ == points_) return;
    tableFor_ = points_;
    const int samples = segmentCount() * kSamplesPerSegment;
    // One entry more than there are samples, with entry 0 staying at 0. Three points make 2
    // segments, 128 samples and 129 entries; fewer than two points leave a single 0.
    table_.assign(static_cast<size_t>(samples) + 1, 0.0f);
    if (samples == 0) return;
    // Chords of the curve, summed in double: the table's error stays that of the chords.
    double total = 0.0;
    Vector3 previous = EvaluateLocalPosition(0.0f);
    for (int i = 1; i <= samples; ++i) {
        const Vector3 next = EvaluateLocalPosition(static_cast<float>(i) / static_cast<float>(samples));
        total += static_cast<double>((next - previous).Magnitude());
        table_[static_cast<size_t>(i)] = static_cast<float>(total);
        previous = next;
    }
}

float Spline::Length() const {
    EnsureTable();
    return table_.back();
}

float Spline::DistanceToParameter(float distance) const {
    EnsureTable();
    const float length = table_.back();
    // The negated comparison also sends a NaN distance to the start. Past these two returns the
    // distance lies strictly between 0 and length, so the search below finds an entry.
    if (length <= 0.0f || !(distance > 0.0f)) return 0.0f;
    if (distance >= length) return 1.0f;
    // The first sample at or past the distance, then linear within its chord.
    const auto at = std::lower_bound(table_.begin(), table_.end(), distance);
    // Entry 0 is 0 and the distance is positive, so the match is at 1 or later and i - 1 stays in
    // range. With a table of 0, 1, 3 and distance 2, i is 2, within is 0.5 and the result is 1.5 /
    // 2 = 0.75.
    const size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(at - table_.begin(), 1));
    const float before = table_[i - 1], after = table_[i];
    const float within = after > before ? (distance - before) / (after - before) : 0.0f;
    return (static_cast<float>(i - 1) + within) / static_cast<float>(table_.size() - 1);
}

float Spline::ParameterToDistance(float t) const {
    EnsureTable();
    // A single entry has no chord to interpolate, and size() - 2 would wrap around.
    if (table_.size() < 2) return 0.0f;
    const float scaled = Mathf::Clamp01(t) * static_cast<float>(table_.size() - 1);
    // At t = 1 the cap keeps i + 1 inside the table, and the fraction becomes 1.
    const size_t i = std::min(static_cast<size_t>(scaled), table_.size() - 2);
    return Mathf::Lerp(table_[i], table_[i + 1], scaled - static_cast<float>(i));
}

// Only the points are registered; the table is derived from them on demand.
void Spline::Describe(TypeBuilder<Spline>& t) { t.Base<Component>().Field<&Spline::points_>("points"); }

// Tests the far end only: on a spline with length, a follower driven backwards halts at 0 without
// counting as at its end.
bool SplineFollower::isAtEnd() const {
    const Spline* path = spline.get();
    return path != nullptr && !loop && distance >= path->Length();
}

void SplineFollower::Update() {
    const Spline* path = spline.get();
    if (path == nullptr) return;
    const float length = path->Length();
    distance += speed * Time::deltaTime();
    // fmod keeps the sign of its first argument, so the length is added and the remainder taken
    // again: with length 10, -3 becomes 7 and 12 becomes 2. A length of 0 skips this, as fmod by 0
    // gives NaN.
    if (length > 0.0f) distance = loop ? std::fmod(std::fmod(distance, length) + length, length) : Mathf::Clamp(distance, 0.0f, length);
    const float t = path->DistanceToParameter(distance);
    transform()->SetPosition(path->EvaluatePosition(t));
    const Vector3 along = path->EvaluateTangent(t);
    // A tangent near zero gives no direction to face, so the rotation stays as it was.
    if (along.SqrMagnitude() > 1e-10f) transform()->SetRotation(Quaternion::LookRotation(along.Normalized(), Vector3::Up()));
}

void SplineFollower::Describe(TypeBuilder<SplineFollower>& t) {
    t.Base<Component>()
        .Field<&SplineFollower::spline>("spline")
        .Field<&SplineFollower::speed>("speed")
        .Field<&SplineFollower::distance>("distance")
        .Field<&SplineFollower::loop>("loop");
}

void RegisterSplineTypes() {
    RegisterType<Spline>();
    RegisterType<SplineFollower>();
}

} // namespace engine
