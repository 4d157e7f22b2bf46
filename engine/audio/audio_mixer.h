#pragma once
// A mixer asset: the groups sources output to, and the parameters the mix
// exposes by name (volumes in decibels, mostly). Headless runs mix nothing;
// the values are kept and every accepted set is recorded for tests.
//
//   mixer->SetFloat("MusicVolume", -80.0f);   // silent

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"

namespace engine {

struct AudioMixerParameter {
    std::string name;
    float value = 0.0f;

    static void Describe(TypeBuilder<AudioMixerParameter>& t) {
        t.Field<&AudioMixerParameter::name>("name").Field<&AudioMixerParameter::value>("value");
    }
};

class AudioMixer final : public Object {
public:
    AudioMixer() = default;

    // An exposed parameter with its authored value.
    void ExposeParameter(std::string name, float value);
    // False, and nothing changes, for a name the mixer does not expose.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;

    // Accepted sets, in order.
    const std::vector<AudioMixerParameter>& sets() const { return sets_; }

    static void Describe(TypeBuilder<AudioMixer>& t) {
        t.Base<Object>().Field<&AudioMixer::exposedParameters_>("exposedParameters");
    }

private:
    AudioMixerParameter* Find(std::string_view name);

    std::vector<AudioMixerParameter> exposedParameters_;
    std::vector<AudioMixerParameter> sets_;
};

// A group of a mixer that sources output to.
class AudioMixerGroup final : public Object {
public:
    AudioMixerGroup() = default;

    AudioMixer* audioMixer() const { return audioMixer_.get(); }
    void SetAudioMixer(AudioMixer* mixer) { audioMixer_ = mixer; }

    static void Describe(TypeBuilder<AudioMixerGroup>& t) {
        t.Base<Object>().Field<&AudioMixerGroup::audioMixer_>("audioMixer");
    }

private:
    Ref<AudioMixer> audioMixer_;
};

} // namespace engine
