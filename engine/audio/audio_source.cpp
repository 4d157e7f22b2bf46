#include "engine/audio/audio_source.h"

#include <string>

#include "engine/core/debug.h"

namespace engine {

bool AudioSource::CanPlay(const char* operation) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(std::string("AudioSource.") + operation + ": cannot play a disabled audio source", this);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    calls_.push_back({CallKind::Play, clip_, 1.0f});
    playing_ = clip_ != nullptr;
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (clip == nullptr) {
        Debug::LogWarning("AudioSource.PlayOneShot: the clip is null", this);
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    calls_.push_back({CallKind::PlayOneShot, clip, volumeScale});
}

void AudioSource::Stop() {
    calls_.push_back({CallKind::Stop, clip_, 1.0f});
    playing_ = false;
}

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Base<Component>()
        .Field<&AudioSource::clip_>("clip")
        .Field<&AudioSource::volume_>("volume")
        .Field<&AudioSource::pitch>("pitch")
        .Field<&AudioSource::loop>("loop")
        .Field<&AudioSource::mute>("mute")
        .RuntimeField<&AudioSource::playing_>("isPlaying");
}

} // namespace engine
