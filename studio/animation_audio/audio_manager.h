#pragma once
// Plays named one-off clips through one source per clip, with a short
// guard against the same clip being restarted in quick succession.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "studio/scene/singleton_behaviour.h"
#include "engine/audio/audio_source.h"

namespace velmor {

struct AudioC {
    std::string Name;
    bool ExtraLoud = false;
    engine::Ref<engine::AudioClip> AudioClip;
    float Volume = 1.0f;
    float LastPlayedTime = 0.0f; // not used

    static void Describe(engine::TypeBuilder<AudioC>& t);
};

class AudioManager : public SingletonBehaviour<AudioManager> {
public:
    // Seconds of game time within which a guarded play of the same clip is ignored.
    static constexpr float kRepeatGuard = 0.1f;

    std::vector<AudioC> Clips;
    engine::Ref<engine::AudioMixerGroup> EffectGroup;
    engine::Ref<engine::AudioMixerGroup> ExtraLoudGroup;
    engine::Ref<engine::AudioMixer> MainMixer;

    void Initialize() override;

    // Guarded: ignored within kRepeatGuard of the clip's last play. With
    // immadiate a playing clip restarts, otherwise it is left alone.
    void PlayClip(std::string_view name, bool immadiate);
    // Unguarded: starts the clip unless it plays.
    void PlayClip(std::string_view name);
    void StopClip(std::string_view name);
    void SetVolume(float value, std::string_view parameter);
    // Full (0 dB) when true, silent (-80 dB) when false.
    void SetVolume(bool value, std::string_view parameter);

    engine::AudioSource* Source(std::string_view name) const;
    engine::AudioSource* audioSource() const { return audioSource_.get(); }

    static void Describe(engine::TypeBuilder<AudioManager>& t);

protected:
    void Start() override;

private:
    void StartClip(const std::string& name, engine::AudioSource& source);

    std::unordered_map<std::string, engine::Ref<engine::AudioSource>> clipsDic_;
    std::unordered_map<std::string, float> clipsLastPlayedTimes_;
    engine::Ref<engine::AudioSource> audioSource_;
};

} // namespace velmor
