/*
 * Models playback with two flags and a clock. The control methods change the flags and log the
 * call, Update moves the clock and wraps or ends the clip, and disabling resets all three without
 * logging. One-shots reach only the log.
 */
#include "engine/audio/audio_source.h"

#include <cmath>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"

namespace engine {

bool AudioSource::CanPlay(const char* operation) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(std::string("AudioSource.") + operation + ": cannot play a disabled audio source", this);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    calls_.push_back({CallKind::Play, clip_, 1.0f});
    // Play restarts from zero even when the source is already playing or paused.
    playing_ = clip_ != nullptr;
    paused_ = false;
    time_ = 0.0f;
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
    // Has no guard, unlike Pause and UnPause, so a stop is logged even on a silent source.
    calls_.push_back({CallKind::Stop, clip_, 1.0f});
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::Pause() {
    // Already false while paused, so a second Pause is not logged.
    if (!isPlaying()) return;
    calls_.push_back({CallKind::Pause, clip_, 1.0f});
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    calls_.push_back({CallKind::UnPause, clip_, 1.0f});
    paused_ = false;
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the length is 0, so a seek to 5 seconds lands on 0.
    const float length = clip_ != nullptr ? clip_->length() : 0.0f;
    time_ = seconds < 0.0f ? 0.0f : (seconds > length ? length : seconds);
}

void AudioSource::OnEnable() {
    // The clip is checked here because Play would log a call even without one.
    if (playOnAwake && clip_ != nullptr) Play();
}

void AudioSource::Update() {
    if (!isPlaying()) return;
    const AudioClip* clip = clip_.get();
    const float length = clip != nullptr ? clip->length() : 0.0f;
    // A pitch of zero or below holds the clock still instead of running it backwards.
    time_ += Time::unscaledDeltaTime() * (pitch > 0.0f ? pitch : 0.0f);
    if (time_ < length) return;
    // fmod keeps the overshoot: in a 2 second clip, 2.3 becomes 0.3. A looping clip of zero length
    // fails this test and ends below, which also keeps fmod from a zero divisor.
    if (loop && length > 0.0f) {
        time_ = std::fmod(time_, length);
        return;
    }
    // The clip ran out (or was removed): the source falls silent by itself.
    playing_ = false;
    time_ = 0.0f;
}

void AudioSource::OnDisable() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Base<Component>()
        .Field<&AudioSource::clip_>("clip")
        .Field<&AudioSource::output_>("outputAudioMixerGroup")
        .Field<&AudioSource::volume_>("volume")
        .Field<&AudioSource::pitch>("pitch")
        .Field<&AudioSource::loop>("loop")
        .Field<&AudioSource::mute>("mute")
        .Field<&AudioSource::playOnAwake>("playOnAwake")
        .Field<&AudioSource::spatialBlend>("spatialBlend")
        .Field<&AudioSource::rolloffMode>("rolloffMode")
        .Field<&AudioSource::minDistance>("minDistance")
        .Field<&AudioSource::maxDistance>("maxDistance")
        .RuntimeField<&AudioSource::playing_>("isPlaying")
        .RuntimeField<&AudioSource::time_>("time");
}

} // namespace engine
