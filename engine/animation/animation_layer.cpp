/*
 * Puts states on one layer of a player. The layer owns no states: it hands them to the player,
 * which keeps them in one list and marks each with its layer index.
 */
#include "engine/animation/animation_layer.h"

#include "engine/animation/animation_player.h"

namespace engine {

AnimationLayer::AnimationLayer(AnimationPlayer& player, int index)
    : weight(index == 0 ? 1.0f : 0.0f), player_(player), index_(index) {}

AnimationState* AnimationLayer::AddChild(std::shared_ptr<AnimationState> state) {
    if (!state) return nullptr;
    state->Stop();
    return player_.Keep(std::move(state), index_);
}

AnimationState* AnimationLayer::Play(AnimationState* state, float fadeDuration, FadeMode mode) {
    if (state == nullptr || !player_.Holds(*state)) return nullptr;
    // Set before Begin, which fades out the states sharing this index. A state from another layer
    // moves here.
    state->layerIndex_ = index_;
    player_.Begin(*state, fadeDuration, mode);
    return state;
}

AnimationState* AnimationLayer::Play(const AnimationTransition& transition) {
    AnimationState* state = player_.TryGetKeyedState(transition.Key());
    // The lookup covers all layers, so a new state is made only when none holds the key.
    if (state == nullptr) state = AddChild(transition.CreateState());
    if (state == nullptr) return nullptr;
    Play(state, transition.fadeDuration, transition.fadeMode);
    transition.Apply(*state);
    return state;
}

} // namespace engine
