/*
 * Keeps the states and layers of a player, starts and fades its states, and advances them each
 * frame. A Play finds or makes a state, then passes it to Begin, directly or through a layer.
 * OnEnable puts the player on a shared list, and OnDisable and OnDestroy take it off; StepAll
 * walks that list and gives each player the frame delta, which Advance scales by the player's
 * speed.
 */
#include "engine/animation/animation_player.h"

#include <string>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/player_loop.h"
#include "engine/core/loop/time.h"

namespace engine {

namespace {

// The enabled players, in enable order; a destroyed one reads null.
std::vector<Ref<AnimationPlayer>>& Enabled() {
    static std::vector<Ref<AnimationPlayer>> players;
    // The initialiser runs once, on first use, so the reset hook is added once however often the
    // list is asked for.
    static const bool hooked = [] {
        AddResetHook([] { Enabled().clear(); });
        return true;
    }();
    (void)hooked;
    return players;
}

void Forget(const AnimationPlayer* player) {
    auto& players = Enabled();
    for (auto it = players.begin(); it != players.end(); ++it)
        if (it->get() == player) {
            players.erase(it);
            return;
        }
}

} // namespace

// Keys are compared by address, so two equal transitions at different addresses get a state each.
// make() must build an S, because the new state is cast back without a check.
template <class S, class Make>
S* AnimationPlayer::StateFor(const void* key, Make make) {
    if (AnimationState* kept = TryGetState(key)) {
        if (auto* typed = dynamic_cast<S*>(kept)) return typed;
    }
    states_.push_back(make());
    return static_cast<S*>(states_.back().get());
}

// The list holds shared pointers, so the returned raw pointer stays good when the list grows.
AnimationState* AnimationPlayer::Keep(std::shared_ptr<AnimationState> state, int layer) {
    if (!state) return nullptr;
    state->layerIndex_ = layer;
    states_.push_back(std::move(state));
    return states_.back().get();
}

bool AnimationPlayer::Holds(const AnimationState& state) const {
    for (const std::shared_ptr<AnimationState>& kept : states_)
        if (kept.get() == &state) return true;
    return false;
}

// Others on the same layer fade out over the same time as this one fades in; with a duration of
// zero they stop at once. States on other layers are left alone.
void AnimationPlayer::Begin(AnimationState& state, float fadeDuration, FadeMode mode) {
    for (const std::shared_ptr<AnimationState>& other : states_)
        if (other.get() != &state && other->layerIndex_ == state.layerIndex_) other->FadeOut(fadeDuration);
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
    // Set before Begin, because Start reads the sign of the speed to choose which end to play
    // from.
    state->speed = transition.speed;
    Begin(*state, transition.fadeDuration, transition.fadeMode);
    return state;
}

AnimationState* AnimationPlayer::Play(const AnimationTransition& transition) { return Layer(0)->Play(transition); }

AnimationLayer* AnimationPlayer::Layer(int index) {
    if (index < 0) {
        Debug::LogError("Animation player " + name() + ": no layer " + std::to_string(index), this);
        return nullptr;
    }
    // Fills every gap up to the index: asking for layer 2 first makes 0, 1 and 2. Each layer is
    // its own allocation, so pointers given out earlier survive the growth.
    while (static_cast<int>(layers_.size()) <= index)
        layers_.push_back(std::make_unique<AnimationLayer>(*this, static_cast<int>(layers_.size())));
    return layers_[static_cast<size_t>(index)].get();
}

AnimationState* AnimationPlayer::TryGetState(const void* key) const {
    for (const std::shared_ptr<AnimationState>& state : states_)
        if (state->key() == key) return state.get();
    return nullptr;
}

AnimationState* AnimationPlayer::TryGetKeyedState(std::string_view keyText) const {
    if (keyText.empty()) return nullptr;
    for (const std::shared_ptr<AnimationState>& state : states_)
        if (state->keyText() == keyText) return state.get();
    return nullptr;
}

void AnimationPlayer::Stop() {
    for (const std::shared_ptr<AnimationState>& state : states_) state->Stop();
}

void AnimationPlayer::Advance(float deltaTime) {
    // An end listener may play another state, which may add to the list.
    for (size_t i = 0; i < states_.size(); ++i) {
        // This copy keeps the state alive while its callbacks run.
        std::shared_ptr<AnimationState> state = states_[i];
        state->Advance(deltaTime * speed);
    }
}

void AnimationPlayer::OnEnable() {
    // Removing first keeps one entry per player, so it is not advanced twice in a step; enabling
    // again moves it to the end of the order.
    Forget(this);
    Enabled().emplace_back(this);
    PlayerLoop::AddUpdateHook(&AnimationPlayer::StepAll);
}

// Stop also rewinds the states, so after enabling again nothing resumes until something is played.
void AnimationPlayer::OnDisable() {
    Forget(this);
    Stop();
}

void AnimationPlayer::OnDestroy(bool applicationQuitting) {
    Forget(this);
    Component::OnDestroy(applicationQuitting);
}

void AnimationPlayer::StepAll() {
    // A listener may enable or disable players: walk a snapshot.
    const std::vector<Ref<AnimationPlayer>> players = Enabled();
    const float delta = Time::deltaTime();
    // A player enabled by a listener waits for the next step, and one destroyed during the walk
    // reads null and is passed over.
    for (const Ref<AnimationPlayer>& player : players)
        if (AnimationPlayer* live = player.get()) live->Advance(delta);
}

} // namespace engine
