/*
 * Plays clips no more often than a cooldown allows. The timer advances only through Step, which is
 * subscribed to the global updater between enter and exit, and both play methods pass through
 * TakeCooldown.
 */
#include "framework/actors/states/audio_player_state.h"

#include "engine/core/loop/random.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

void AudioPlayerState::OnAnyEnter() {
    // Filling the elapsed time up to the duration lets the first play through without a wait.
    cooldown_.SetElapsedTime(cooldown_.Duration());
    cooldown_.Tick(1.0f);
    StaticUpdater::Instance()->SubscribeOnUpdate(Action<>(this, &AudioPlayerState::Step));
}

void AudioPlayerState::OnAnyExit() {
    // Builds an equal action again, from the same object and method, to remove the one subscribed
    // on enter.
    StaticUpdater::Instance()->UnsubscribeOnUpdate(Action<>(this, &AudioPlayerState::Step));
}

void AudioPlayerState::Step() { cooldown_.Tick(1.0f); }

// Ready: restart it and answer true.
bool AudioPlayerState::TakeCooldown() {
    if (!cooldown_.IsFinished()) return false;
    cooldown_.Reset();
    return true;
}

void AudioPlayerState::PlayOneShot(engine::AudioClip* clip, float volume) {
    // The cooldown is taken before the source is looked up, so a call without a source still
    // restarts it.
    if (!TakeCooldown()) return;
    if (engine::AudioSource* source = audioSource_.get()) source->PlayOneShot(clip, volume);
}

void AudioPlayerState::PlayFromListRandom(float volume) {
    // Only looks at the cooldown; PlayOneShot takes it. Taking it here too would make that call
    // refuse to play.
    if (!cooldown_.IsFinished() || clips_.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(clips_.size()));
    PlayOneShot(clips_[static_cast<size_t>(index)].get(), volume);
}

void AudioPlayerState::Describe(engine::TypeBuilder<AudioPlayerState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&AudioPlayerState::audioSource_>("_audioSource", FieldAccess::Private)
        .Field<&AudioPlayerState::cooldown_>("_cooldown", FieldAccess::Private)
        .Field<&AudioPlayerState::clips_>("_clips", FieldAccess::Private);
}

} // namespace kestrun
