#pragma once
// One thing an animation player plays: its time, speed and weight, its
// named events and its end. Headless runs pose nothing: time advances by
// the player's delta x speed, read anew at every step, and the state ends
// when it has played its length (length / speed seconds), when stopped, or
// when its fade-out completes. Normalized time is not wrapped: it goes on
// past 1 while the state keeps playing, so readers can tell a pass from
// the next.
//
//   AnimationState* state = player->Play(clip, 0.25f);
//   co_await state->WaitForEnd();    // in a routine: resumes at the end

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_events.h"
#include "engine/animation/animation_transition.h"
#include "engine/core/types/inspector_event.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"

namespace engine {

class AnimationState : public std::enable_shared_from_this<AnimationState> {
public:
    virtual ~AnimationState() = default;

    float speed = 1.0f;
    // The end callback: told once each time the state reaches its end
    // while playing (not on every later step), in the player's animation
    // step after the frame's updates.
    InspectorEvent<> onEnd;

    const void* key() const { return key_; }
    // The key text a transition gave it (empty for a state played by clip).
    const std::string& keyText() const { return keyText_; }
    void SetKeyText(std::string key) { keyText_ = std::move(key); }
    // The player layer it belongs to.
    int layerIndex() const { return layerIndex_; }
    const AnimationEventSequence& events() const { return events_; }
    void SetEvents(AnimationEventSequence events) { events_ = std::move(events); }
    virtual float length() const = 0;
    float time() const { return normalized_ * length(); }
    void SetTime(float seconds);
    float normalizedTime() const { return normalized_; }
    void SetNormalizedTime(float normalized);
    float weight() const { return weight_; }
    float targetWeight() const { return targetWeight_; }
    bool isPlaying() const { return playing_; }
    // Played its length at a positive speed (or back to 0 at a negative one).
    bool hasReachedEnd() const { return reachedEnd_; }
    void Stop();

    // An awaitable for routines: resumes once the state has ended, stopped
    // or gone with its player.
    WaitUntil WaitForEnd();

protected:
    explicit AnimationState(const void* key) : key_(key) {}

private:
    friend class AnimationPlayer;
    friend class AnimationLayer;
    void Start(float fadeDuration, bool fromStart);
    void FadeOut(float fadeDuration);
    // Time, end and weights; a completed fade-out stops the state.
    void Advance(float deltaTime);
    bool AtEnd() const;

    const void* key_;
    std::string keyText_;
    int layerIndex_ = 0;
    AnimationEventSequence events_;
    float normalized_ = 0.0f;
    float weight_ = 0.0f;
    float targetWeight_ = 0.0f;
    float fadeSpeed_ = 0.0f; // weight per second; 0 is no fade
    bool playing_ = false;
    bool reachedEnd_ = false;
};

class ClipState final : public AnimationState {
public:
    explicit ClipState(AnimationClip* clip) : AnimationState(clip), clip_(clip) {}
    AnimationClip* clip() const { return clip_.get(); }
    float length() const override { return clip_.get() != nullptr ? clip_->length : 0.0f; }

private:
    Ref<AnimationClip> clip_;
};

// Blends its children by a parameter: between two neighbouring thresholds
// the weights move linearly; outside the range the end child plays alone.
// Its length is the weighted sum of the children's lengths.
class LinearMixerState final : public AnimationState {
public:
    explicit LinearMixerState(const LinearMixerTransition& transition);

    float parameter() const { return parameter_; }
    void SetParameter(float value) { parameter_ = value; }
    int childCount() const { return static_cast<int>(children_.size()); }
    float ChildWeight(int index) const;
    float length() const override;

private:
    struct Child {
        Ref<AnimationClip> clip;
        float threshold;
    };
    std::vector<Child> children_;
    float parameter_ = 0.0f;
};

// Blends children placed on a plane by the point (ParameterX, ParameterY):
// by inverse squared distance, a child at the point alone. Its length is
// the weighted sum of the children's lengths.
class CartesianMixerState final : public AnimationState {
public:
    explicit CartesianMixerState(const MixerTransition2D& transition);

    float parameterX() const { return parameter_.x; }
    float parameterY() const { return parameter_.y; }
    void SetParameterX(float value) { parameter_.x = value; }
    void SetParameterY(float value) { parameter_.y = value; }
    int childCount() const { return static_cast<int>(children_.size()); }
    float ChildWeight(int index) const;
    float length() const override;

private:
    struct Child {
        Ref<AnimationClip> clip;
        Vector2 position;
    };
    std::vector<Child> children_;
    Vector2 parameter_{};
};

} // namespace engine
