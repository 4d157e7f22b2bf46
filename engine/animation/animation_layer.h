#pragma once
// One layer of an animation player: its states, its weight and mask. A
// Play on a layer fades out the other states of that layer only, so an
// upper-body layer plays over the base layer's locomotion.
//
//   AnimationLayer* upper = player->Layer(1);
//   upper->mask = waveMask;
//   upper->weight = 1.0f;
//   AnimationState* wave = upper->Play(*waveTransition);
//
// States join a layer without weight (AddChild) and are found again by the
// player's key table, whichever layer holds them.

#include <memory>

#include "engine/animation/animation_state.h"
#include "engine/animation/animation_transition.h"
#include "engine/animation/avatar_mask.h"
#include "engine/core/objects/object.h"

namespace engine {

class AnimationPlayer;

class AnimationLayer {
public:
    AnimationLayer(AnimationPlayer& player, int index);

    // Layer 0 starts at weight 1, the others at 0.
    float weight;
    Ref<AvatarMask> mask;

    int index() const { return index_; }
    // Keeps the state on this layer, not playing, at weight 0.
    AnimationState* AddChild(std::shared_ptr<AnimationState> state);
    // Plays a state of this player on this layer and answers the state now
    // playing (the same state); null for a state the player does not keep.
    AnimationState* Play(AnimationState* state, float fadeDuration, FadeMode mode);
    // The state under the transition's key (made and added when missing),
    // played with the transition's fade, its settings applied.
    AnimationState* Play(const AnimationTransition& transition);

private:
    AnimationPlayer& player_;
    int index_;
};

} // namespace engine
