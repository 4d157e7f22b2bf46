#pragma once
// Plays animation clips, mixers and authored transitions on a scene object
// without a state machine: code says what plays, at once or with a fade,
// and gets back the state to set its speed on and to wait for. States sit
// on layers; a Play fades out the other states of its layer. States are
// kept for the player's life, by key (the clip, the mixer transition, or a
// transition's key text), so playing again reuses its state.
//
//   AnimationState* state = player->Play(successClip, 0.25f, FadeMode::FixedSpeed);
//   state->speed = 2.0f;
//   co_await state->WaitForEnd();    // after successClip->length / 2 seconds
//
// Every enabled player advances in the animation step, which the frame
// runs after the components' Update and before routines resume: by the
// scaled frame delta x the player's speed, each state by its own speed
// read at that step. Named events and end callbacks are told there, so an
// Update reads the times of the previous step and a routine awaiting an
// end resumes in the frame the state ends. Disabling the player stops
// every state.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animation_layer.h"
#include "engine/animation/animation_state.h"
#include "engine/animation/animation_transition.h"
#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"

namespace engine {

class AnimationPlayer final : public Component {
public:
    float speed = 1.0f;

    // At once: the clip's state at full weight, every other state of layer
    // 0 stopped. Null (and nothing changed) for a missing clip.
    ClipState* Play(AnimationClip* clip);
    ClipState* Play(AnimationClip* clip, float fadeDuration, FadeMode mode = FadeMode::FixedSpeed);
    // With the transition's fade and mode; its speed is set on the state.
    ClipState* Play(const ClipTransition& transition);
    LinearMixerState* Play(const LinearMixerTransition& transition);
    // Any transition, on layer 0 (as Layer(0)->Play(transition)).
    AnimationState* Play(const AnimationTransition& transition);

    // The layer of that index, made (with the ones below it) on first use;
    // null, with an error, for a negative index.
    AnimationLayer* Layer(int index);
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // The state kept for a key (a clip or a mixer transition); null if none.
    AnimationState* TryGetState(const void* key) const;
    // The state kept under a transition's key text; null if none (and for
    // the empty text).
    AnimationState* TryGetKeyedState(std::string_view keyText) const;
    // The state most recently played; null before the first play.
    AnimationState* current() const { return current_.lock().get(); }
    bool IsPlaying(const AnimationState& state) const { return state.isPlaying(); }
    void Stop();

    // Advances every playing state (the animation step passes the scaled
    // frame delta).
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(TypeBuilder<AnimationPlayer>& t) {
        t.Base<Component>().Field<&AnimationPlayer::speed>("speed");
    }

private:
    friend class AnimationLayer;
    template <class S, class Make>
    S* StateFor(const void* key, Make make);
    AnimationState* Keep(std::shared_ptr<AnimationState> state, int layer);
    bool Holds(const AnimationState& state) const;
    void Begin(AnimationState& state, float fadeDuration, FadeMode mode);
    // The animation step of every enabled player, in enable order.
    static void StepAll();

    std::vector<std::shared_ptr<AnimationState>> states_;
    std::vector<std::unique_ptr<AnimationLayer>> layers_;
    std::weak_ptr<AnimationState> current_;
};

} // namespace engine
