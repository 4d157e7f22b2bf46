/*
 * Drives one audio source from the callbacks of an animator state. The first enter runs
 * Initialize, which settles on a clip, finds or adds the source and hashes the condition name; the
 * callbacks then use that cached source and return early when there is none. Enter and update
 * share timer_, loopCount_ and lastPlayedTime_ to decide whether a loop of the state may restart
 * the clip, and PlayNow resets the last two. Exit stops or pauses the source.
 */
#include "studio/animation_audio/play_audio.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/random.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"

namespace velmor {

void PlayAudio::Clip::Describe(engine::TypeBuilder<Clip>& t) {
    t.Field<&Clip::AudioClip>("AudioClip").Field<&Clip::Volume>("Volume");
}

void PlayAudio::Describe(engine::TypeBuilder<PlayAudio>& t) {
    t.Base<engine::StateBehaviour>()
        .Field<&PlayAudio::mixerGroup>("mixerGroup")
        .Field<&PlayAudio::AudioClips>("AudioClips")
        .Field<&PlayAudio::AudioClip>("AudioClip")
        .Field<&PlayAudio::PlayCondition>("PlayCondition")
        .Field<&PlayAudio::LoopWithAnimation>("LoopWithAnimation")
        .Field<&PlayAudio::LoopIdle>("LoopIdle")
        .Field<&PlayAudio::StopSound>("StopSound")
        .Field<&PlayAudio::RandomStart>("RandomStart")
        .Field<&PlayAudio::Volume>("Volume")
        .Field<&PlayAudio::MaxDistance>("MaxDistance")
        .Field<&PlayAudio::MinDistance>("MinDistance")
        .Field<&PlayAudio::LinearRollOff>("LinearRollOff")
        .Field<&PlayAudio::LoopRate>("LoopRate")
        .Field<&PlayAudio::MinTime>("MinTime");
}

void PlayAudio::Initialize(engine::Animator& animator) {
    // A clip set directly wins over the list. The random pick is stored in AudioClip and Volume,
    // so it is made once and not on each enter.
    if (!AudioClip && !AudioClips.empty()) {
        const Clip& pick = AudioClips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(AudioClips.size())))];
        AudioClip = pick.AudioClip;
        Volume = pick.Volume;
    }
    engine::SceneObject* object = animator.sceneObject();
    for (engine::AudioSource* source : object->GetComponents<engine::AudioSource>()) {
        // A source that already holds the clip is reused with its own distance, roll-off and loop
        // settings; those fields apply only to a source added below. A volume of 0 is left alone,
        // so a silenced source stays silent.
        if (source->clip() == AudioClip.get()) {
            audioSource_ = source;
            if (source->volume() != 0.0f) source->SetVolume(Volume);
            break;
        }
    }
    if (!audioSource_) {
        engine::AudioSource* source = object->AddComponent<engine::AudioSource>();
        source->playOnAwake = false; // added without a clip, so nothing played yet
        source->SetClip(AudioClip.get());
        source->SetVolume(Volume);
        source->spatialBlend = 1.0f;
        if (LinearRollOff) source->rolloffMode = engine::AudioRolloffMode::Linear;
        source->maxDistance = MaxDistance;
        source->minDistance = MinDistance;
        source->loop = LoopIdle;
        audioSource_ = source;
    }
    // With no condition name, ConditionHolds passes without asking the animator for the hash.
    hasCondition_ = !PlayCondition.empty();
    hash_ = engine::Animator::StringToHash(PlayCondition);
    audioSource_->SetOutputAudioMixerGroup(mixerGroup.get());
    initalized_ = true;
}

bool PlayAudio::ConditionHolds(const engine::Animator& animator) const {
    return !hasCondition_ || animator.GetBool(hash_);
}

void PlayAudio::PlayNow() {
    audioSource_->Play();
    lastPlayedTime_ = engine::Time::time();
    loopCount_ = 0;
}

void PlayAudio::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
    if (!initalized_) Initialize(animator);
    if (!audioSource_) return; // its object went away
    if (ConditionHolds(animator)) {
        if (LoopWithAnimation || StopSound) {
            audioSource_->Stop();
            if (LoopWithAnimation) {
                ++loopCount_;
                const float since = engine::Time::time() - lastPlayedTime_;
                if (!hasCondition_) engine::Debug::Log("timer: " + engine::detail::FormatNumber(since));
                // Enter allows up to LoopRate loops; the update asks for at least LoopRate.
                if (since > MinTime && loopCount_ <= LoopRate) PlayNow();
            } else {
                // Bypasses PlayNow because only the LoopWithAnimation paths read the loop count
                // and last played time.
                audioSource_->Play();
            }
        } else {
            // Resumes a sound that OnStateExit paused; if nothing is playing after that, the clip
            // is started instead.
            audioSource_->UnPause();
            if (!audioSource_->isPlaying()) audioSource_->Play();
        }
    }
    if (RandomStart && audioSource_->clip()) {
        audioSource_->SetTime(engine::Random::Range(0.0f, audioSource_->clip()->length()));
    }
    timer_ = info.length;
}

void PlayAudio::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
    if (!audioSource_) return;
    if (LoopWithAnimation) {
        timer_ -= engine::Time::deltaTime();
        // One pass of the state has gone by. With length 1.5, LoopRate 2 and MinTime 2, a clip
        // played on enter at time 10 is held back at 11.5 (count 1, 1.5 s since) and restarts at
        // about 13 (count 2, 3 s since). Passes during which the condition is false are not
        // counted.
        if (timer_ <= 0.0f) {
            timer_ = info.length;
            if (ConditionHolds(animator)) {
                ++loopCount_;
                if (engine::Time::time() - lastPlayedTime_ > MinTime && loopCount_ >= LoopRate) PlayNow();
            }
        }
    }
    if (LoopIdle && hasCondition_ && !animator.GetBool(hash_)) audioSource_->Pause();
}

void PlayAudio::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (!audioSource_) return;
    if (StopSound) {
        audioSource_->Stop();
    } else {
        audioSource_->Pause();
    }
}

} // namespace velmor
