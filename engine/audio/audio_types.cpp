/*
 * Hands the audio classes and the rolloff enum to the type registry.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/types/type_registry.h"

namespace engine {

void RegisterAudioTypes() {
    RegisterType<AudioClip>();
    RegisterType<AudioMixerParameter>();
    RegisterType<AudioMixer>();
    RegisterType<AudioMixerGroup>();
    // Names and numbers repeat AudioRolloffMode by hand, so a new value belongs in both places.
    RegisterEnum<AudioRolloffMode>({{"Logarithmic", 0}, {"Linear", 1}, {"Custom", 2}});
    RegisterType<AudioSource>();
}

} // namespace engine
