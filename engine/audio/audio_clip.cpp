/*
 * Makes clips from plain counts and raises counts that are too small.
 */
#include "engine/audio/audio_clip.h"

#include <utility>

namespace engine {

AudioClip* AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    AudioClip* clip = Object::New<AudioClip>();
    clip->SetName(std::move(name));
    clip->samples_ = lengthSamples;
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    // Comes after the assignments so that the hook sees these counts, not the defaults.
    clip->RunCreationHook();
    return clip;
}

void AudioClip::Awake() {
    if (samples_ < 0) samples_ = 0;
    if (channels_ < 1) channels_ = 1;
    if (frequency_ < 1) frequency_ = 1;
}

} // namespace engine
