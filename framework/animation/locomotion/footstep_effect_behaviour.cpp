/*
 * Subscribes to a layer player's named events and turns the footstep ones into one-shot sounds.
 * Each event passes through a chain of checks (name, mixer, time since the last step, mixer
 * parameter) before a clip is chosen. The mixer is looked up on demand and cached weakly, so the
 * lookup runs again if the cached state goes away.
 */
#include "framework/animation/locomotion/footstep_effect_behaviour.h"

#include "engine/core/loop/time.h"
#include "engine/math/mathf.h"
#include "framework/foundation/collections/k_list_extension.h"

namespace kestrun {

void FootstepEffectBehaviour::Start() {
    if (KinoraLayerPlayerState* player = layerPlayer_.get()) {
        player->onKinoraEvent.Subscribe(Action<std::string>(this, &FootstepEffectBehaviour::OnKinoraEvent));
        // Remembers which player was subscribed to, because Set can replace layerPlayer_ later and
        // OnDestroy has to unsubscribe from this one.
        listenedTo_ = player;
    }
}

void FootstepEffectBehaviour::OnDestroy(bool applicationQuitting) {
    if (KinoraLayerPlayerState* player = listenedTo_.get())
        player->onKinoraEvent.Unsubscribe(Action<std::string>(this, &FootstepEffectBehaviour::OnKinoraEvent));
    listenedTo_ = nullptr;
    Component::OnDestroy(applicationQuitting);
}

// Kept once found, even when the layer player plays something else later.
engine::LinearMixerState* FootstepEffectBehaviour::Mixer() {
    // The flag alone isn't enough: the state behind the weak pointer may have gone, and then the
    // search below starts over.
    if (hasMixerState_)
        if (auto* kept = dynamic_cast<engine::LinearMixerState*>(mixerState_.lock().get())) return kept;
    hasMixerState_ = false;
    KinoraLayerPlayerState* player = layerPlayer_.get();
    if (player == nullptr || !player->CurrentPlayData()) return nullptr;
    auto* mixer = dynamic_cast<engine::LinearMixerState*>(player->CurrentPrimeState());
    if (mixer == nullptr) return nullptr;
    mixerState_ = mixer->weak_from_this();
    hasMixerState_ = true;
    return mixer;
}

void FootstepEffectBehaviour::OnKinoraEvent(std::string name) {
    if (name != footstepR_ && name != footstepL_) return;
    const engine::LinearMixerState* mixer = Mixer();
    if (mixer == nullptr) return;
    const float now = engine::Time::time();
    // -1 means no step yet, so the first one always passes. With the default 0.1, a step at 2.00 s
    // drops one at 2.05 s and lets one at 2.12 s through.
    if (lastFootstepTime_ != -1.0f && now - lastFootstepTime_ < leastFootstepTime_) return;
    const float parameter = mixer->parameter();
    if (!(parameter > 0.5f)) return;
    // Set before the clips and the source are checked, so a step that passes the tests counts even
    // when nothing can be played.
    lastFootstepTime_ = now;
    engine::AudioSource* source = footstepAudioSource_.get();
    if (footstepClips_.empty() || source == nullptr) return;
    // A parameter of 3.5 plays at half volume, and 7 or more at full volume.
    source->PlayOneShot(KListExtension::GetRandom(footstepClips_).get(), engine::Mathf::Clamp01(parameter / 7.0f));
}

void FootstepEffectBehaviour::Describe(engine::TypeBuilder<FootstepEffectBehaviour>& t) {
    using engine::FieldAccess;
    using F = FootstepEffectBehaviour;
    t.Base<engine::Component>()
        .Field<&F::layerPlayer_>("_layerPlayer", FieldAccess::Private)
        .Field<&F::footstepClips_>("_footstepClips", FieldAccess::Private)
        .Field<&F::footstepAudioSource_>("_footstepAudioSource", FieldAccess::Private)
        .RuntimeField<&F::lastFootstepTime_>("_lastFootstepTime")
        .Field<&F::leastFootstepTime_>("_leastFootstepTime", FieldAccess::Private)
        .Field<&F::footstepR_>("_footstepR", FieldAccess::Private)
        .Field<&F::footstepL_>("_footstepL", FieldAccess::Private)
        .RuntimeField<&F::hasMixerState_>("_hasMixerState");
}

} // namespace kestrun
