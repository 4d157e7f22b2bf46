#pragma once
// Plays a clip with an animator state: plays (or resumes) on enter, can
// restart with each loop of the state, pauses or stops on exit, and may be
// gated by an animator bool. The source is found on, or added to, the
// animator's object at the first enter.

#include <string>
#include <vector>

#include "engine/animation/state_behaviour.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/audio/audio_source.h"

namespace velmor {

class PlayAudio : public engine::StateBehaviour {
public:
    struct Clip {
        engine::Ref<engine::AudioClip> AudioClip;
        float Volume = 0.0f;
        static void Describe(engine::TypeBuilder<Clip>& t);
    };

    engine::Ref<engine::AudioMixerGroup> mixerGroup;
    std::vector<Clip> AudioClips;
    engine::Ref<engine::AudioClip> AudioClip;
    std::string PlayCondition;
    bool LoopWithAnimation = false;
    bool LoopIdle = false;
    bool StopSound = false;
    bool RandomStart = false;
    float Volume = 0.0f;
    float MaxDistance = 25.0f;
    float MinDistance = 1.0f;
    bool LinearRollOff = false;
    int LoopRate = 1;
    float MinTime = 2.0f;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

    engine::AudioSource* audioSource() const { return audioSource_.get(); }
    int loopCount() const { return loopCount_; }

    static void Describe(engine::TypeBuilder<PlayAudio>& t);

private:
    void Initialize(engine::Animator& animator);
    bool ConditionHolds(const engine::Animator& animator) const;
    void PlayNow();

    engine::Ref<engine::AudioSource> audioSource_;
    int hash_ = 0;
    bool hasCondition_ = false;
    float timer_ = 0.0f;
    bool initalized_ = false;
    int loopCount_ = 0;
    float lastPlayedTime_ = 0.0f;
};

} // namespace velmor
