#pragma once
// Plays animation clips and mixers on a scene object without a state
// machine: code says what plays, at once or with a fade, and gets back the
// state to set its speed on and to wait for. One layer; every Play fades
// the other states out. States are kept by key (the clip, or the mixer
// transition) for the player's life, so playing a clip again reuses its
// state.
//
//   AnimationState* state = player->Play(successClip, 0.25f, FadeMode::FixedSpeed);
//   state->speed = 2.0f;
//   co_await state->WaitForEnd();    // after successClip->length / 2 seconds
//
// The states advance in the player's Update by the scaled frame delta x
// the player's speed. Disabling the player stops every state.

#include <memory>
#include <vector>

#include "engine/animation/animation_state.h"
#include "engine/animation/animation_transition.h"
#include "engine/core/component.h"
#include "engine/core/type_builder.h"

namespace engine {

class AnimationPlayer final : public Component {
public:
    float speed = 1.0f;

    // At once: the clip's state at full weight, every other stopped. Null
    // (and nothing changed) for a missing clip.
    ClipState* Play(AnimationClip* clip);
    ClipState* Play(AnimationClip* clip, float fadeDuration, FadeMode mode = FadeMode::FixedSpeed);
    // With the transition's fade and mode; its speed is set on the state.
    ClipState* Play(const ClipTransition& transition);
    LinearMixerState* Play(const LinearMixerTransition& transition);

    // The state kept for a key (a clip or a mixer transition); null if none.
    AnimationState* TryGetState(const void* key) const;
    // The state most recently played; null before the first play.
    AnimationState* current() const { return current_.lock().get(); }
    bool IsPlaying(const AnimationState& state) const { return state.isPlaying(); }
    void Stop();

    // Advances every playing state (Update passes the scaled frame delta).
    void Advance(float deltaTime);

    void Update() override;
    void OnDisable() override { Stop(); }

    static void Describe(TypeBuilder<AnimationPlayer>& t) {
        t.Base<Component>().Field<&AnimationPlayer::speed>("speed");
    }

private:
    template <class S, class Make>
    S* StateFor(const void* key, Make make);
    void Begin(AnimationState& state, float fadeDuration, FadeMode mode);

    std::vector<std::shared_ptr<AnimationState>> states_;
    std::weak_ptr<AnimationState> current_;
};

} // namespace engine
