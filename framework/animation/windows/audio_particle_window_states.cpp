/*
 * Plays and stops sounds and particle systems as animation event windows start and end. The three
 * record-based states resolve their fields into the stored records at enter, and the base class
 * then calls RecordStart and RecordEnd with an index into them. ParticleAnimationWindowState goes
 * without records and does its own registration: it chooses a system by the window's index and
 * keeps a weak pointer to the play data, so that exit and destruction can take the handlers off
 * again.
 */
#include "framework/animation/windows/audio_particle_window_states.h"

#include "engine/audio/audio_source.h"
#include "framework/foundation/collections/k_list_extension.h"

namespace kestrun {

namespace {

void PlayOnce(const RelationVariableField<AudioSourceCVK>& source, engine::AudioClip* clip) {
    if (clip == nullptr) return;
    if (engine::AudioSource* player = source.Value().get()) player->PlayOneShot(clip);
}

void PlayRandom(const RelationVariableField<AudioSourceCVK>& source,
                const std::vector<engine::Ref<engine::AudioClip>>& clips) {
    if (clips.empty()) return;
    // An unset entry can be picked too, and PlayOnce then stays silent: with one unset clip among
    // three, drawing that entry plays nothing.
    PlayOnce(source, KListExtension::GetRandom(clips).get());
}

void Play(const RelationVariableField<ParticleSystemCVK>& field) {
    if (engine::ParticleSystem* system = field.Value().get()) system->Play();
}

void Stop(const RelationVariableField<ParticleSystemCVK>& field) {
    if (engine::ParticleSystem* system = field.Value().get()) system->Stop();
}

} // namespace

// --- play audio

void AnimationWindowEventPlayAudioState::ResolveRecord(size_t record) {
    Records()[record].AudioSource.Get(VariableBlackboard());
    // PlayData has to be resolved here, because the base class reads it after this pass to find
    // and register the record's windows.
    Records()[record].PlayData.Get(VariableBlackboard());
}

void AnimationWindowEventPlayAudioState::RecordStart(size_t record) {
    if (record < Records().size()) PlayOnce(Records()[record].AudioSource, Records()[record].StartClip.get());
}

void AnimationWindowEventPlayAudioState::RecordEnd(size_t record) {
    if (record < Records().size()) PlayOnce(Records()[record].AudioSource, Records()[record].EndClip.get());
}

void PlayAudioWindowSetup::Describe(engine::TypeBuilder<PlayAudioWindowSetup>& t) {
    using Setup = PlayAudioWindowSetup;
    t.Field<&Setup::GenericKey>("GenericKey")
        .Field<&Setup::AudioSource>("AudioSource")
        .Field<&Setup::StartClip>("StartClip")
        .Field<&Setup::EndClip>("EndClip")
        .Field<&Setup::PlayData>("PlayData");
    // The struct stands at namespace scope but is registered under the name of a type nested in
    // its state.
    t.info().name = t.info().fullName = "AnimationWindowEventPlayAudioState.Setup";
}

void AnimationWindowEventPlayAudioState::Describe(engine::TypeBuilder<AnimationWindowEventPlayAudioState>& t) {
    t.Base<AnimationWindowRecords<PlayAudioWindowSetup, WindowRecordKind::Value>>();
}

// --- random-pick audio

void AnimationWindowEventPlayAudioRandomPickState::ResolveRecord(size_t record) {
    Records()[record].AudioSource.Get(VariableBlackboard());
    Records()[record].PlayData.Get(VariableBlackboard());
}

void AnimationWindowEventPlayAudioRandomPickState::RecordStart(size_t record) {
    if (record < Records().size()) PlayRandom(Records()[record].AudioSource, Records()[record].StartClips);
}

void AnimationWindowEventPlayAudioRandomPickState::RecordEnd(size_t record) {
    if (record < Records().size()) PlayRandom(Records()[record].AudioSource, Records()[record].EndClips);
}

void RandomPickAudioWindowSetup::Describe(engine::TypeBuilder<RandomPickAudioWindowSetup>& t) {
    using Setup = RandomPickAudioWindowSetup;
    t.Field<&Setup::GenericKey>("GenericKey")
        .Field<&Setup::AudioSource>("AudioSource")
        .Field<&Setup::StartClips>("StartClips")
        .Field<&Setup::EndClips>("EndClips")
        .Field<&Setup::PlayData>("PlayData");
    t.info().name = t.info().fullName = "AnimationWindowEventPlayAudioRandomPickState.Setup";
}

void AnimationWindowEventPlayAudioRandomPickState::Describe(
    engine::TypeBuilder<AnimationWindowEventPlayAudioRandomPickState>& t) {
    t.Base<AnimationWindowRecords<RandomPickAudioWindowSetup, WindowRecordKind::Value>>();
}

// --- one-shot particle

void AnimationWindowEventPlayOneShotParticleState::ResolveRecord(size_t record) {
    // A reference into the stored record, not a copy, so that the resolved fields are still there
    // when a notification reads them.
    Setup& setup = Records()[record];
    IVariableBlackboard* blackboard = VariableBlackboard();
    setup.ParticleStart.Get(blackboard);
    setup.Maintained.Get(blackboard);
    setup.ParticleEnd.Get(blackboard);
    setup.PlayData.Get(blackboard);
}

void AnimationWindowEventPlayOneShotParticleState::RecordStart(size_t record) {
    if (record >= Records().size()) return;
    Play(Records()[record].ParticleStart);
    Play(Records()[record].Maintained);
}

void AnimationWindowEventPlayOneShotParticleState::RecordEnd(size_t record) {
    if (record >= Records().size()) return;
    Play(Records()[record].ParticleEnd);
    Stop(Records()[record].Maintained);
}

// Exit has just removed the handlers, so a window still open gets no end notification; without
// this stop its Maintained system could be left running. ParticleEnd is not played here.
void AnimationWindowEventPlayOneShotParticleState::ExitAfterRemoval(size_t record) {
    Stop(Records()[record].Maintained);
}

void OneShotParticleWindowSetup::Describe(engine::TypeBuilder<OneShotParticleWindowSetup>& t) {
    using Setup = OneShotParticleWindowSetup;
    t.Field<&Setup::GenericKey>("GenericKey")
        .Field<&Setup::ParticleStart>("ParticleStart")
        .Field<&Setup::Maintained>("Maintained")
        .Field<&Setup::ParticleEnd>("ParticleEnd")
        .Field<&Setup::PlayData>("PlayData");
    t.info().name = t.info().fullName = "AnimationWindowEventPlayOneShotParticleState.Setup";
}

void AnimationWindowEventPlayOneShotParticleState::Describe(
    engine::TypeBuilder<AnimationWindowEventPlayOneShotParticleState>& t) {
    t.Base<AnimationWindowRecords<OneShotParticleWindowSetup, WindowRecordKind::Value>>();
}

// --- one key, a system per window

void ParticleAnimationWindowState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    playData_.Get(VariableBlackboard());
    const std::shared_ptr<KinoraPlayData> playData = playData_.Value();
    if (!playData) return;
    AnimationEventWindow* atEvent = nullptr;
    // A window already at its event is started by hand, before the handlers go on. Should atEvent
    // still be null, ParticleOf answers with no system.
    if (playData->IsAtEvent(attackKey_.get(), &atEvent)) OnEventStart(atEvent);
    // registeredOn_ can name only one play data, so an earlier registration is removed before it
    // is overwritten.
    Release();
    playData->RegisterToAllEventWindows<ParticleAnimationWindowState>(attackKey_.get(), this,
                                                                      &ParticleAnimationWindowState::OnEventStart,
                                                                      &ParticleAnimationWindowState::OnEventEnd);
    registeredOn_ = playData;
}

// Maps a window to its system by assigned index, giving null for an index outside the list or an
// unset entry. With two systems, indices 0 and 1 select them, while -1 and 2 select nothing and
// the window passes without effect.
engine::ParticleSystem* ParticleAnimationWindowState::ParticleOf(const AnimationEventWindow* window) const {
    if (window == nullptr) return nullptr;
    const int index = window->AssignedIndex();
    if (index < 0 || index >= static_cast<int>(particles_.size())) return nullptr;
    return particles_[static_cast<size_t>(index)].get();
}

void ParticleAnimationWindowState::OnEventStart(AnimationEventWindow* window) {
    if (engine::ParticleSystem* system = ParticleOf(window)) system->Play();
}

void ParticleAnimationWindowState::OnEventEnd(AnimationEventWindow* window) {
    if (engine::ParticleSystem* system = ParticleOf(window)) system->Stop();
}

// From the play data registered on, whatever the variable holds now.
void ParticleAnimationWindowState::Release() {
    // If the play data is gone there is nothing to remove. After the reset below a second call, as
    // when destruction follows exit, does nothing.
    if (std::shared_ptr<KinoraPlayData> playData = registeredOn_.lock())
        playData->UnregisterFromAllEventWindows<ParticleAnimationWindowState>(
            attackKey_.get(), this, &ParticleAnimationWindowState::OnEventStart,
            &ParticleAnimationWindowState::OnEventEnd);
    registeredOn_.reset();
}

void ParticleAnimationWindowState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Handlers come off before the systems stop, so a notification from that play data cannot
    // start one again. The loop stops all set systems, because which of them are playing is not
    // recorded.
    Release();
    for (const engine::Ref<engine::ParticleSystem>& system : particles_)
        if (system) system->Stop();
}

void ParticleAnimationWindowState::OnDestroy(bool applicationQuitting) {
    // Covers destruction without an exit before it: the handlers are bound to this object and must
    // not outlive it.
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void ParticleAnimationWindowState::Describe(engine::TypeBuilder<ParticleAnimationWindowState>& t) {
    using engine::FieldAccess;
    using S = ParticleAnimationWindowState;
    // registeredOn_ is left out, being run-time state that enter fills in.
    t.Base<MonoStateComponent>()
        .Field<&S::particles_>("_particles", FieldAccess::Private)
        .Field<&S::playData_>("_playData", FieldAccess::Private)
        .Field<&S::attackKey_>("_attackKey", FieldAccess::Private);
}

} // namespace kestrun
