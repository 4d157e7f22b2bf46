#include "engine/audio/audio_clip.h"

#include <utility>

namespace engine {

AudioClip* AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    AudioClip* clip = Object::New<AudioClip>();
    clip->SetName(std::move(name));
    clip->samples_ = lengthSamples > 0 ? lengthSamples : 0;
    clip->channels_ = channels > 0 ? channels : 1;
    clip->frequency_ = frequency > 0 ? frequency : 1;
    return clip;
}

} // namespace engine
