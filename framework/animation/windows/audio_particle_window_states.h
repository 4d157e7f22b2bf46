#pragma once
// Window states that give an animation its sounds and particle effects:
//
//   AnimationWindowEventPlayAudioState            start: StartClip once   end: EndClip once
//   AnimationWindowEventPlayAudioRandomPickState  start: a random StartClips entry, end: of EndClips
//   AnimationWindowEventPlayOneShotParticleState  start: ParticleStart, then Maintained plays
//                                                 end: ParticleEnd, then Maintained stops
//                                                 exit: Maintained stops
//   ParticleAnimationWindowState                  one key, no records: the n-th window of
//                                                 the key plays and stops the n-th system
//
// Clips and systems that are not set (or went away) are skipped, as is a
// record whose audio source did not resolve.

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/render/particle_system.h"
#include "framework/animation/animation_keys.h"
#include "framework/animation/windows/animation_window_state.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {

struct PlayAudioWindowSetup {
    engine::Ref<kestrun::GenericKey> GenericKey;
    RelationVariableField<AudioSourceCVK> AudioSource;
    engine::Ref<engine::AudioClip> StartClip;
    engine::Ref<engine::AudioClip> EndClip;
    RelationVariableField<KinoraPlayDataCVK> PlayData;

    static void Describe(engine::TypeBuilder<PlayAudioWindowSetup>& t);
};

class AnimationWindowEventPlayAudioState
    : public AnimationWindowRecords<PlayAudioWindowSetup, WindowRecordKind::Value> {
public:
    static void Describe(engine::TypeBuilder<AnimationWindowEventPlayAudioState>& t);

protected:
    void ResolveRecord(size_t record) override;
    void RecordStart(size_t record) override;
    void RecordEnd(size_t record) override;
};

struct RandomPickAudioWindowSetup {
    engine::Ref<kestrun::GenericKey> GenericKey;
    RelationVariableField<AudioSourceCVK> AudioSource;
    std::vector<engine::Ref<engine::AudioClip>> StartClips;
    std::vector<engine::Ref<engine::AudioClip>> EndClips;
    RelationVariableField<KinoraPlayDataCVK> PlayData;

    static void Describe(engine::TypeBuilder<RandomPickAudioWindowSetup>& t);
};

class AnimationWindowEventPlayAudioRandomPickState
    : public AnimationWindowRecords<RandomPickAudioWindowSetup, WindowRecordKind::Value> {
public:
    static void Describe(engine::TypeBuilder<AnimationWindowEventPlayAudioRandomPickState>& t);

protected:
    void ResolveRecord(size_t record) override;
    void RecordStart(size_t record) override;
    void RecordEnd(size_t record) override;
};

struct OneShotParticleWindowSetup {
    engine::Ref<kestrun::GenericKey> GenericKey;
    RelationVariableField<ParticleSystemCVK> ParticleStart;
    RelationVariableField<ParticleSystemCVK> Maintained;
    RelationVariableField<ParticleSystemCVK> ParticleEnd;
    RelationVariableField<KinoraPlayDataCVK> PlayData;

    static void Describe(engine::TypeBuilder<OneShotParticleWindowSetup>& t);
};

class AnimationWindowEventPlayOneShotParticleState
    : public AnimationWindowRecords<OneShotParticleWindowSetup, WindowRecordKind::Value> {
public:
    static void Describe(engine::TypeBuilder<AnimationWindowEventPlayOneShotParticleState>& t);

protected:
    void ResolveRecord(size_t record) override;
    void RecordStart(size_t record) override;
    void RecordEnd(size_t record) override;
    void ExitAfterRemoval(size_t record) override;
};

class ParticleAnimationWindowState : public MonoStateComponent {
public:
    std::vector<engine::Ref<engine::ParticleSystem>>& Particles() { return particles_; }
    RelationVariableField<KinoraPlayDataCVK>& PlayDataField() { return playData_; }
    void SetAttackKey(GenericKey* key) { attackKey_ = key; }

    void OnEventStart(AnimationEventWindow* window);
    void OnEventEnd(AnimationEventWindow* window);

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<ParticleAnimationWindowState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    engine::ParticleSystem* ParticleOf(const AnimationEventWindow* window) const;
    void Release();

    std::vector<engine::Ref<engine::ParticleSystem>> particles_;
    RelationVariableField<KinoraPlayDataCVK> playData_;
    engine::Ref<GenericKey> attackKey_;
    std::weak_ptr<KinoraPlayData> registeredOn_;
};

} // namespace kestrun
