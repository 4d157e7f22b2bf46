#pragma once
// Variable keys of the animation layer, one line each; registered in
// animation_types.cpp. The animation states find their player, transitions
// and play data through blackboard variables of these keys. The layer
// player's key is in kinora_layer_player_state.h, next to its class.

#include <memory>

#include "engine/animation/animation_player.h"
#include "engine/animation/animation_transition.h"
#include "framework/animation/kinora_play_data.h"
#include "framework/variables/keys/key_class_macros.h"

namespace kestrun {

using KinoraComponentRef = engine::Ref<engine::AnimationPlayer>;
using KinoraTransitionAssetRef = engine::Ref<engine::TransitionAsset>;
using KinoraPlayDataRef = std::shared_ptr<KinoraPlayData>;
using ClipTransitionRef = std::shared_ptr<engine::ClipTransition>;
using LinearMixerTransitionRef = std::shared_ptr<engine::LinearMixerTransition>;
using MixerTransition2DRef = std::shared_ptr<engine::MixerTransition2D>;

#define KESTRUN_ANIMATION_KEYS(X)                                  \
    X(KinoraComponentCVK, FIELD, KinoraComponentRef)               \
    X(KinoraPlayDataCVK, PLAIN, KinoraPlayDataRef)                 \
    X(KinoraTransitionAssetCVK, FIELD, KinoraTransitionAssetRef)   \
    X(ClipTransitionCVK, FIELD, ClipTransitionRef)                 \
    X(LinearMixerTransitionCVK, FIELD, LinearMixerTransitionRef)   \
    X(MixerTransition2DCVK, PLAIN, MixerTransition2DRef)

KESTRUN_ANIMATION_KEYS(KESTRUN_DECLARE_KEY)

} // namespace kestrun
