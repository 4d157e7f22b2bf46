/*
 * Holds the playback of one state: its normalized time, its weight and whether its end was
 * reached. Start and FadeOut set the target weight and fade rate; Advance then moves the time,
 * tells named events, tells the end and moves the weight, in that order. Callbacks told there may
 * stop or restart the state. The two mixers weigh their children by a parameter, one along a line
 * of thresholds and one in a plane, and blend their length from those weights.
 */
#include "engine/animation/animation_state.h"

namespace engine {

namespace {
// Accumulated frame deltas land a hair short of a whole length.
constexpr float kEndTolerance = 1e-5f;
} // namespace

void AnimationState::SetTime(float seconds) {
    float len = length();
    SetNormalizedTime(len > 0.0f ? seconds / len : 0.0f);
}

// Seeking tells no events. It can clear the end flag but not set it: after a seek back the end can
// be told again, and after a seek to the end the next Advance tells it.
void AnimationState::SetNormalizedTime(float normalized) {
    normalized_ = normalized;
    reachedEnd_ = reachedEnd_ && AtEnd();
}

// The end depends on direction: 1 forwards, 0 backwards. At speed 0 there is no end.
bool AnimationState::AtEnd() const {
    if (speed > 0.0f) return normalized_ >= 1.0f - kEndTolerance;
    if (speed < 0.0f) return normalized_ <= kEndTolerance;
    return false;
}

void AnimationState::Stop() {
    playing_ = false;
    weight_ = 0.0f;
    targetWeight_ = 0.0f;
    fadeSpeed_ = 0.0f;
    normalized_ = 0.0f;
    reachedEnd_ = false;
}

void AnimationState::Start(float fadeDuration, bool fromStart) {
    // A state that has played to its end plays again from its start.
    if (fromStart || !playing_ || reachedEnd_) {
        normalized_ = speed < 0.0f ? 1.0f : 0.0f;
        reachedEnd_ = false;
    }
    playing_ = true;
    targetWeight_ = 1.0f;
    if (fadeDuration > 0.0f) {
        fadeSpeed_ = 1.0f / fadeDuration;
    } else {
        weight_ = 1.0f;
        fadeSpeed_ = 0.0f;
    }
}

void AnimationState::FadeOut(float fadeDuration) {
    if (!playing_) return;
    // Written as a negation so that NaN also stops the state at once.
    if (!(fadeDuration > 0.0f)) {
        Stop();
        return;
    }
    targetWeight_ = 0.0f;
    fadeSpeed_ = 1.0f / fadeDuration;
}

void AnimationState::Advance(float deltaTime) {
    if (!playing_) return;
    float len = length();
    const float before = normalized_;
    if (len > 0.0f) {
        // With length 2 and speed 2, a delta of 0.1 adds 0.1. The time is not wrapped or clamped,
        // so it runs on past 1.
        normalized_ += deltaTime * speed / len;
    } else if (speed != 0.0f) {
        // Without a length there is nothing to divide by, so the state jumps straight to its end.
        normalized_ = speed > 0.0f ? 1.0f : 0.0f;
    }
    // Only forward passes tell named events.
    events_.TellPassed(before, normalized_);
    if (!playing_) return; // a named event stopped it
    if (!reachedEnd_ && AtEnd()) {
        // Set before the listener runs, so a Start called from it sees a finished state and
        // rewinds it. The flag also keeps later steps from telling the end again.
        reachedEnd_ = true;
        onEnd.Invoke();
    }
    if (fadeSpeed_ > 0.0f) {
        float step = fadeSpeed_ * deltaTime;
        if (weight_ < targetWeight_) {
            // Snapping to the target lets the exact comparison below succeed.
            weight_ = weight_ + step >= targetWeight_ ? targetWeight_ : weight_ + step;
        } else {
            weight_ = weight_ - step <= targetWeight_ ? targetWeight_ : weight_ - step;
        }
        if (weight_ == targetWeight_) {
            fadeSpeed_ = 0.0f;
            // A finished fade-out also rewinds the state and ends any wait on it.
            if (targetWeight_ == 0.0f) Stop();
        }
    }
}

WaitUntil AnimationState::WaitForEnd() {
    // Weak, so a waiting routine does not keep the state alive. A state that is gone or stopped
    // ends the wait just as a finished one does.
    std::weak_ptr<AnimationState> self = weak_from_this();
    return WaitUntil{[self] {
        std::shared_ptr<AnimationState> state = self.lock();
        return state == nullptr || !state->playing_ || state->reachedEnd_;
    }};
}

LinearMixerState::LinearMixerState(const LinearMixerTransition& transition)
    : AnimationState(&transition), parameter_(transition.defaultParameter) {
    for (const MixerChild& child : transition.children) children_.push_back(Child{child.clip, child.threshold});
}

// Expects children in ascending threshold order. With thresholds 0, 2 and 5 and parameter 3, t is
// 1/3, so the weights are 0, 2/3 and 1/3. Outside the range the nearest end child plays alone.
float LinearMixerState::ChildWeight(int index) const {
    int count = childCount();
    if (index < 0 || index >= count) return 0.0f;
    if (count == 1) return 1.0f;
    if (parameter_ <= children_.front().threshold) return index == 0 ? 1.0f : 0.0f;
    if (parameter_ >= children_.back().threshold) return index == count - 1 ? 1.0f : 0.0f;
    for (int i = 0; i + 1 < count; ++i) {
        float low = children_[i].threshold;
        float high = children_[i + 1].threshold;
        if (parameter_ < low || parameter_ > high) continue;
        // Equal thresholds would divide by zero; the lower child takes the full weight instead.
        float t = high > low ? (parameter_ - low) / (high - low) : 0.0f;
        if (index == i) return 1.0f - t;
        if (index == i + 1) return t;
        return 0.0f;
    }
    return 0.0f;
}

// Lengths 1 and 2 at weights 0.25 and 0.75 give 1.75. A child without a clip adds nothing but
// keeps its share of the weight.
float LinearMixerState::length() const {
    float total = 0.0f;
    for (int i = 0; i < childCount(); ++i) {
        const AnimationClip* clip = children_[i].clip.get();
        if (clip != nullptr) total += ChildWeight(i) * clip->length;
    }
    return total;
}

CartesianMixerState::CartesianMixerState(const MixerTransition2D& transition)
    : AnimationState(&transition), parameter_(transition.defaultParameter) {
    for (const MixerChild2D& child : transition.children) children_.push_back(Child{child.clip, child.position});
}

// Weights fall with the squared distance and are scaled to sum to 1: children at distances 1 and 2
// get 1 and 0.25, which become 0.8 and 0.2.
float CartesianMixerState::ChildWeight(int index) const {
    const int count = childCount();
    if (index < 0 || index >= count) return 0.0f;
    float total = 0.0f;
    float own = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float dx = children_[static_cast<size_t>(i)].position.x - parameter_.x;
        const float dy = children_[static_cast<size_t>(i)].position.y - parameter_.y;
        const float distanceSquared = dx * dx + dy * dy;
        // A child at the point plays alone (the first such child).
        if (distanceSquared == 0.0f) return i == index ? 1.0f : 0.0f;
        const float weight = 1.0f / distanceSquared;
        total += weight;
        if (i == index) own = weight;
    }
    return total > 0.0f ? own / total : 0.0f;
}

// Each ChildWeight call walks all children, so the cost grows with the square of their count.
float CartesianMixerState::length() const {
    float total = 0.0f;
    for (int i = 0; i < childCount(); ++i) {
        const AnimationClip* clip = children_[static_cast<size_t>(i)].clip.get();
        if (clip != nullptr) total += ChildWeight(i) * clip->length;
    }
    return total;
}

} // namespace engine
