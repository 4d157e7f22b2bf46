#pragma once
// Plays clips from a scene object. Headless runs make no sound: a source is
// its settings, its playing and paused flags and its play position, which
// advances with unscaled time (sound ignores the time scale) at the pitch;
// every play, stop, pause and resume it accepted is recorded in order so
// that tests and tools can read what was heard.
//
//   source->PlayOneShot(hit, 0.5f);   // calls().back(): PlayOneShot, hit, 0.5

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"

namespace engine {

// Fall-off of a 3D sound with distance.
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource final : public Component {
public:
    enum class CallKind { Play, PlayOneShot, Stop, Pause, UnPause };
    struct Call {
        CallKind kind;
        Ref<AudioClip> clip; // the source's clip, or the one-shot's
        float volumeScale = 1.0f;
    };

    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    // Plays the clip whenever the source becomes active and enabled.
    bool playOnAwake = true;
    // 0 is flat 2D, 1 is fully 3D.
    float spatialBlend = 0.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    AudioClip* clip() const { return clip_.get(); }
    void SetClip(AudioClip* clip) { clip_ = clip; }
    AudioMixerGroup* outputAudioMixerGroup() const { return output_.get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { output_ = group; }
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
    // Holds the play position; UnPause goes on from it.
    void Pause();
    void UnPause();
    // Played, not stopped, paused or run out; one-shots do not count.
    bool isPlaying() const { return playing_ && !paused_; }

    // Seconds into the clip, kept in [0, clip length].
    float time() const { return time_; }
    void SetTime(float seconds);

    const std::vector<Call>& calls() const { return calls_; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<AudioSource>& t);

private:
    bool CanPlay(const char* operation) const;

    Ref<AudioClip> clip_;
    Ref<AudioMixerGroup> output_;
    float volume_ = 1.0f;
    float time_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
    std::vector<Call> calls_;
};

} // namespace engine
