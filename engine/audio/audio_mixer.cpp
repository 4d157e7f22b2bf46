/*
 * Keeps the exposed parameters in a list searched by name, and logs each set that finds its
 * parameter.
 */
#include "engine/audio/audio_mixer.h"

#include <utility>

namespace engine {

void AudioMixer::ExposeParameter(std::string name, float value) {
    if (AudioMixerParameter* existing = Find(name)) {
        // Exposing a name again replaces its value in place and adds nothing to the recorded sets.
        existing->value = value;
        return;
    }
    exposedParameters_.push_back({std::move(name), value});
}

AudioMixerParameter* AudioMixer::Find(std::string_view name) {
    for (AudioMixerParameter& p : exposedParameters_)
        if (p.name == name) return &p;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    AudioMixerParameter* p = Find(name);
    if (p == nullptr) return false;
    p->value = value;
    sets_.push_back({p->name, value});
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    for (const AudioMixerParameter& p : exposedParameters_) {
        if (p.name != name) continue;
        value = p.value;
        return true;
    }
    // On a miss the caller's value is left untouched, so a default put there beforehand survives.
    return false;
}

} // namespace engine
