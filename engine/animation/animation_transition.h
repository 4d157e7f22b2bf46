#pragma once
// Authored descriptions of what an animation player plays: one clip, or a
// linear mixer of clips along a parameter, each with its fade.

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/object.h"
#include "engine/core/type_builder.h"

namespace engine {

// FixedSpeed: a state already playing carries on from its time, and fades
// at 1 / duration per second whatever its weight. FromStart: the state
// restarts at time 0.
enum class FadeMode { FixedSpeed, FromStart };

struct ClipTransition {
    Ref<AnimationClip> clip;
    float fadeDuration = 0.25f;
    float speed = 1.0f;
    FadeMode fadeMode = FadeMode::FixedSpeed;

    static void Describe(TypeBuilder<ClipTransition>& t);
};

struct MixerChild {
    Ref<AnimationClip> clip;
    float threshold = 0.0f;

    static void Describe(TypeBuilder<MixerChild>& t);
};

// Children in ascending threshold order.
struct LinearMixerTransition {
    std::vector<MixerChild> children;
    float defaultParameter = 0.0f;
    float fadeDuration = 0.25f;
    float speed = 1.0f;
    FadeMode fadeMode = FadeMode::FixedSpeed;

    static void Describe(TypeBuilder<LinearMixerTransition>& t);
};

} // namespace engine
