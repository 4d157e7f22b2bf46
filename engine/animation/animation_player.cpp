#include "engine/animation/animation_player.h"

#include "engine/core/time.h"

namespace engine {

template <class S, class Make>
S* AnimationPlayer::StateFor(const void* key, Make make) {
    if (AnimationState* kept = TryGetState(key)) {
        if (auto* typed = dynamic_cast<S*>(kept)) return typed;
    }
    states_.push_back(make());
    return static_cast<S*>(states_.back().get());
}

void AnimationPlayer::Begin(AnimationState& state, float fadeDuration, FadeMode mode) {
    for (const std::shared_ptr<AnimationState>& other : states_)
        if (other.get() != &state) other->FadeOut(fadeDuration);
    state.Start(fadeDuration, mode == FadeMode::FromStart);
    current_ = state.weak_from_this();
}

ClipState* AnimationPlayer::Play(AnimationClip* clip) { return Play(clip, 0.0f, FadeMode::FixedSpeed); }

ClipState* AnimationPlayer::Play(AnimationClip* clip, float fadeDuration, FadeMode mode) {
    if (clip == nullptr) return nullptr;
    ClipState* state = StateFor<ClipState>(clip, [clip] { return std::make_shared<ClipState>(clip); });
    Begin(*state, fadeDuration, mode);
    return state;
}

ClipState* AnimationPlayer::Play(const ClipTransition& transition) {
    ClipState* state = Play(transition.clip.get(), transition.fadeDuration, transition.fadeMode);
    if (state != nullptr) state->speed = transition.speed;
    return state;
}

LinearMixerState* AnimationPlayer::Play(const LinearMixerTransition& transition) {
    LinearMixerState* state = StateFor<LinearMixerState>(
        &transition, [&transition] { return std::make_shared<LinearMixerState>(transition); });
    state->speed = transition.speed;
    Begin(*state, transition.fadeDuration, transition.fadeMode);
    return state;
}

AnimationState* AnimationPlayer::TryGetState(const void* key) const {
    for (const std::shared_ptr<AnimationState>& state : states_)
        if (state->key() == key) return state.get();
    return nullptr;
}

void AnimationPlayer::Stop() {
    for (const std::shared_ptr<AnimationState>& state : states_) state->Stop();
}

void AnimationPlayer::Advance(float deltaTime) {
    // An end listener may play another state, which may add to the list.
    for (size_t i = 0; i < states_.size(); ++i) {
        std::shared_ptr<AnimationState> state = states_[i];
        state->Advance(deltaTime * speed);
    }
}

void AnimationPlayer::Update() { Advance(Time::deltaTime()); }

} // namespace engine
