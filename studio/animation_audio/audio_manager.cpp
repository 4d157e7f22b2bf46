/*
 * Creates one audio source per configured clip and plays, stops and looks them up by name.
 * Initialize fills two maps with the same keys, the sources and their last play times, and both
 * PlayClip overloads start a clip through StartClip, which keeps the times current. Volume goes to
 * the mixer, not to the sources.
 */
#include "studio/animation_audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"

namespace velmor {

void AudioC::Describe(engine::TypeBuilder<AudioC>& t) {
    t.Field<&AudioC::Name>("Name")
        .Field<&AudioC::ExtraLoud>("ExtraLoud")
        .Field<&AudioC::AudioClip>("AudioClip")
        .Field<&AudioC::Volume>("Volume")
        .Field<&AudioC::LastPlayedTime>("LastPlayedTime");
}

void AudioManager::Describe(engine::TypeBuilder<AudioManager>& t) {
    t.Base<SingletonBehaviour<AudioManager>>()
        .Field<&AudioManager::Clips>("Clips")
        .Field<&AudioManager::EffectGroup>("EffectGroup")
        .Field<&AudioManager::ExtraLoudGroup>("ExtraLoudGroup")
        .Field<&AudioManager::MainMixer>("MainMixer");
}

void AudioManager::Initialize() {
    SingletonBehaviour::Initialize();
    for (const AudioC& entry : Clips) {
        auto* source = sceneObject()->AddComponent<engine::AudioSource>();
        // Turned off so that creating the sources does not make the clips sound.
        source->playOnAwake = false;
        source->SetClip(entry.AudioClip.get());
        source->SetVolume(entry.Volume);
        source->SetOutputAudioMixerGroup(entry.ExtraLoud ? ExtraLoudGroup.get() : EffectGroup.get());
        // With a repeated name the later entry takes over the key, and Source returns its source.
        clipsDic_[entry.Name] = source;
        // Counts as a play, so a guarded PlayClip is ignored for the first 0.1 seconds after this
        // too.
        clipsLastPlayedTimes_[entry.Name] = engine::Time::time();
    }
    audioSource_ = sceneObject()->GetComponent<engine::AudioSource>();
}

void AudioManager::Start() {
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetVSyncCount(0);
}

engine::AudioSource* AudioManager::Source(std::string_view name) const {
    const auto found = clipsDic_.find(std::string(name));
    return found == clipsDic_.end() ? nullptr : found->second.get();
}

// The one place that starts a source, so an unguarded play also updates the time that the guarded
// overload checks.
void AudioManager::StartClip(const std::string& name, engine::AudioSource& source) {
    source.Play();
    clipsLastPlayedTimes_[name] = engine::Time::time();
}

void AudioManager::PlayClip(std::string_view name, bool immadiate) {
    const std::string key(name);
    engine::AudioSource* source = Source(name);
    if (!source) {
        engine::Debug::LogError("AudioManager: no clip named '" + key + "'", this);
        return;
    }
    // Checked before immadiate: after a play at 10.00, a call at 10.05 is ignored even with
    // immadiate set, while one at 10.25 goes on. The key exists, because Initialize fills both
    // maps together.
    if (engine::Time::time() - clipsLastPlayedTimes_[key] < kRepeatGuard) return;
    if (source->isPlaying()) {
        if (!immadiate) return;
        source->Stop();
    }
    StartClip(key, *source);
}

void AudioManager::PlayClip(std::string_view name) {
    engine::AudioSource* source = Source(name);
    if (!source) {
        engine::Debug::LogError("AudioManager: no clip named '" + std::string(name) + "'", this);
        return;
    }
    if (!source->isPlaying()) StartClip(std::string(name), *source);
}

// An unknown name is ignored without the error that PlayClip logs.
void AudioManager::StopClip(std::string_view name) {
    engine::AudioSource* source = Source(name);
    if (source && source->isPlaying()) source->Stop();
}

void AudioManager::SetVolume(float value, std::string_view parameter) {
    if (MainMixer) MainMixer->SetFloat(parameter, value);
}

void AudioManager::SetVolume(bool value, std::string_view parameter) {
    // Both arms are floats, so this picks the float overload and does not call itself.
    SetVolume(value ? 0.0f : -80.0f, parameter);
}

} // namespace velmor
