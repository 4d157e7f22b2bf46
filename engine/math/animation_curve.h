#pragma once
// A float curve over time: keys with tangents, cubic Hermite segments between
// them, and the first and last key's values held outside the key range.
// An infinite tangent on either end of a segment makes it a step that holds
// the earlier key's value until the later key.

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;  // slope arriving at the key
    float outTangent = 0.0f; // slope leaving the key

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept ordered by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Keys (0, 0) and (1, 1) with flat tangents: an ease in and out.
    static AnimationCurve Default();
    // A straight line; a zero-length range gives the single key (start, valueStart).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 without keys; NaN time reads as before the first key.
    float Evaluate(float time) const;

    // The index of the new key, or -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    // Adds a key with tangents smoothed against its neighbours.
    int AddKey(float time, float value);
    // Replaces the key at index and returns its new index. If another key
    // already sits at key.time, the moved key keeps its old time. -1 for a bad index.
    int MoveKey(int index, const Keyframe& key);
    // A bad index is ignored.
    void RemoveKey(int index);
    // Sets the key's in and out tangents to one slope. Weight 0 averages the
    // slopes to the neighbouring keys; weight toward 1 leans on the slope to the
    // next key, toward -1 on the slope from the previous one. End keys take
    // the one slope they have. A bad index is ignored.
    void SmoothTangents(int index, float weight);

    int length() const { return static_cast<int>(keys_.size()); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    // Throws std::out_of_range for a bad index, as array access does.
    const Keyframe& operator[](int index) const;

private:
    bool IsValidIndex(int index) const { return index >= 0 && index < length(); }
    // Where a key at time belongs; -1 when one is already there.
    int InsertionIndex(float time) const;

    std::vector<Keyframe> keys_;
};

} // namespace engine
