#pragma once
// Plays footstep sounds on the layer player's named events "FootstepR" and
// "FootstepL": while the played state is a linear mixer whose parameter is
// above 0.5, a random clip at volume clamp01(parameter / 7), at most one
// per _leastFootstepTime seconds of game time. The mixer is taken from the
// first event that finds one and kept for the component's life.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_state.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/animation/kinora_layer_player_state.h"

namespace kestrun {

class FootstepEffectBehaviour : public engine::Component {
public:
    void Set(KinoraLayerPlayerState* layerPlayer, engine::AudioSource* source,
             std::vector<engine::Ref<engine::AudioClip>> clips) {
        layerPlayer_ = layerPlayer;
        footstepAudioSource_ = source;
        footstepClips_ = std::move(clips);
    }

    void OnKinoraEvent(std::string name);
    // Receivers for clip events of those names; the named events do the work.
    void FootL() {}
    void FootR() {}

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<FootstepEffectBehaviour>& t);

private:
    engine::LinearMixerState* Mixer();

    engine::Ref<KinoraLayerPlayerState> layerPlayer_;
    std::vector<engine::Ref<engine::AudioClip>> footstepClips_;
    engine::Ref<engine::AudioSource> footstepAudioSource_;
    float lastFootstepTime_ = -1.0f;
    float leastFootstepTime_ = 0.1f;
    std::string footstepR_ = "FootstepR";
    std::string footstepL_ = "FootstepL";
    std::weak_ptr<engine::AnimationState> mixerState_;
    bool hasMixerState_ = false;
    engine::Ref<KinoraLayerPlayerState> listenedTo_;
};

} // namespace kestrun
