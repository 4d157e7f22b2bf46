#include "engine/audio/audio_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/type_registry.h"

namespace engine {

void RegisterAudioTypes() {
    RegisterType<AudioClip>();
    RegisterType<AudioSource>();
}

} // namespace engine
