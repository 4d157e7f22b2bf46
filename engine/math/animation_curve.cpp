/*
 * Stores keys sorted by time and evaluates the curve between them. The binary searches in Evaluate
 * and InsertionIndex rely on that order, so the constructor sorts and each insertion goes to the
 * index InsertionIndex gives. AddKey and MoveKey avoid creating a second key at an occupied time,
 * but the constructor accepts keys that share one.
 */
#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/math/mathf.h"

namespace engine {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Divides by the time difference, so the two keys need different times.
float Slope(const Keyframe& from, const Keyframe& to) { return (to.value - from.value) / (to.time - from.time); }

// Cubic Hermite between two keys; tangents are slopes per unit of time, so
// they are scaled to the segment's length.
float EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float time) {
    // Without this check an infinite tangent would be multiplied by a zero weight at the segment's
    // start and give NaN.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    float span = k1.time - k0.time;
    float s = (time - k0.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    // The four weights blend the end values and tangents. With flat tangents from (0, 0) to (1,
    // 1), time 0.25 gives h01 = 0.15625, which is also the result.
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // A stable sort keeps keys with equal times in the order they were given.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Default() { return EaseInOut(0.0f, 0.0f, 1.0f, 1.0f); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Using the line's own slope at both ends makes the cubic reproduce the line. The slope is the
    // same if the end comes before the start, and the constructor sorts the keys.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Keys built without tangents have zero slopes, which flattens both ends.
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Written as a negation so that NaN ends up here too. Together with the next check it leaves
    // only times strictly inside the range, so the search below finds a key that has another
    // before it.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after time; the one before it starts the segment.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    return EvaluateSegment(*(next - 1), *next, time);
}

int AnimationCurve::InsertionIndex(float time) const {
    // For keys at 0, 1 and 2, time 1.5 gives index 2 and time 1 gives -1. Times are compared
    // exactly.
    auto at = std::lower_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), EarlierThan);
    if (at != keys_.end() && at->time == time) return -1;
    return static_cast<int>(at - keys_.begin());
}

int AnimationCurve::AddKey(const Keyframe& key) {
    int index = InsertionIndex(key.time);
    if (index < 0) return -1;
    keys_.insert(keys_.begin() + index, key);
    return index;
}

int AnimationCurve::AddKey(float time, float value) {
    int index = AddKey(Keyframe(time, value));
    // Only the new key is smoothed; its neighbours keep their tangents.
    if (index >= 0) SmoothTangents(index, 0.0f);
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (!IsValidIndex(index)) return -1;
    // Copied first, because key may refer to an element of keys_ that the erase would shift or
    // destroy.
    Keyframe moved = key;
    float oldTime = keys_[index].time;
    // Erased before the search so the key cannot clash with itself. Moving key 0 of times 0, 1, 2
    // to 1.5 searches 1, 2 and returns 1; moving it to 2 clashes, so it keeps time 0 but takes the
    // new value and tangents.
    keys_.erase(keys_.begin() + index);
    int target = InsertionIndex(moved.time);
    if (target < 0) {
        moved.time = oldTime;
        target = InsertionIndex(oldTime);
        // Keys built with a shared time: put it back where it was.
        if (target < 0) target = index;
    }
    keys_.insert(keys_.begin() + target, moved);
    return target;
}

void AnimationCurve::RemoveKey(int index) {
    if (IsValidIndex(index)) keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (!IsValidIndex(index)) return;
    bool hasPrevious = index > 0;
    bool hasNext = index + 1 < length();
    Keyframe& key = keys_[index];
    float slope = 0.0f;
    if (hasPrevious && hasNext) {
        float w = Mathf::Clamp(weight, -1.0f, 1.0f);
        float in = Slope(keys_[index - 1], key);
        float out = Slope(key, keys_[index + 1]);
        // With slopes 1 and 3, weight 0 gives 2, weight 1 gives 3 and weight -1 gives 1. A lone
        // key skips all branches and gets a flat slope.
        slope = ((1.0f - w) * in + (1.0f + w) * out) * 0.5f;
    } else if (hasPrevious) {
        slope = Slope(keys_[index - 1], key);
    } else if (hasNext) {
        slope = Slope(key, keys_[index + 1]);
    }
    key.inTangent = slope;
    key.outTangent = slope;
}

// The reference is into keys_, so adding, moving or removing keys can invalidate it.
const Keyframe& AnimationCurve::operator[](int index) const {
    if (!IsValidIndex(index)) throw std::out_of_range("Invalid AnimationCurve key index!");
    return keys_[index];
}

} // namespace engine
