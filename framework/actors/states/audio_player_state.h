#pragma once
// A state that plays clips on an audio source while it runs, at most once
// per cooldown. Ready from its enter on; each play restarts the cooldown.
//
//   player->PlayFromListRandom(0.7f);   // from an animation event, a contact ...

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/foundation/services/timer.h"

namespace kestrun {

class AudioPlayerState : public MonoStateComponent {
public:
    void PlayOneShot(engine::AudioClip* clip, float volume);
    void PlayFromListRandom(float volume);

    void SetAudioSource(engine::AudioSource* source) { audioSource_ = source; }
    void SetCooldown(float seconds) { cooldown_.SetDuration(seconds); }
    std::vector<engine::Ref<engine::AudioClip>>& Clips() { return clips_; }

    static void Describe(engine::TypeBuilder<AudioPlayerState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void Step();
    bool TakeCooldown();

    engine::Ref<engine::AudioSource> audioSource_;
    Timer cooldown_;
    std::vector<engine::Ref<engine::AudioClip>> clips_;
};

} // namespace kestrun
