#pragma once
// Plays clips from a scene object. Headless runs make no sound: a source is
// its settings and playing flag, and every play and stop it accepted is
// recorded in order so that tests and tools can read what was heard.
//
//   source->PlayOneShot(hit, 0.5f);   // calls().back(): PlayOneShot, hit, 0.5

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_builder.h"

namespace engine {

class AudioSource final : public Component {
public:
    enum class CallKind { Play, PlayOneShot, Stop };
    struct Call {
        CallKind kind;
        Ref<AudioClip> clip; // the source's clip for Play, the given one for PlayOneShot
        float volumeScale = 1.0f;
    };

    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;

    AudioClip* clip() const { return clip_.get(); }
    void SetClip(AudioClip* clip) { clip_ = clip; }
    // Kept in [0, 1].
    float volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume); }

    // From the start of the clip. A source that is not active and enabled
    // refuses with a warning, as does PlayOneShot; a source without a clip
    // records the call and plays nothing.
    void Play();
    // The clip once, over whatever plays, without changing the source's clip.
    // A null clip is refused with a warning.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    void Stop();
    // Played and not stopped; one-shots do not count.
    bool isPlaying() const { return playing_; }

    const std::vector<Call>& calls() const { return calls_; }

    static void Describe(TypeBuilder<AudioSource>& t);

private:
    bool CanPlay(const char* operation) const;

    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    bool playing_ = false;
    std::vector<Call> calls_;
};

} // namespace engine
