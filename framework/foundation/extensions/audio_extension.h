#pragma once
// Plays and stops sounds from sources that may be gone: a null or destroyed
// source or clip makes the call do nothing (a sound is never worth a crash).

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/objects/object.h"

namespace kestrun {

struct AudioExtension final {
    AudioExtension() = delete;
    using SourceRef = engine::Ref<engine::AudioSource>;
    using ClipRef = engine::Ref<engine::AudioClip>;

    static void SafePlayOneShot(const SourceRef& source, const ClipRef& clip, float volumeScale) {
        if (source && clip) source->PlayOneShot(clip.get(), volumeScale);
    }
    // Volume, then loop flag, each only when given; then the clip and play.
    static void SafeAssignedPlay(const SourceRef& source, const ClipRef& clip, std::optional<float> volume = {},
                                 std::optional<bool> looped = {}) {
        if (!source || !clip) return;
        if (volume) source->SetVolume(*volume);
        if (looped) source->loop = *looped;
        source->SetClip(clip.get());
        source->Play();
    }
    static void SafeAssignedStop(const SourceRef& source) {
        if (source) source->Stop();
    }
};

} // namespace kestrun
