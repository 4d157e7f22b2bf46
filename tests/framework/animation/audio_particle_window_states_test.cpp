// The audio and particle window states: one sound per window pass, random
// picks, the one-shot and maintained systems, and the state that plays the
// n-th system for the n-th window of its key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_test_support.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "framework/animation/windows/audio_particle_window_states.h"

namespace kestrun {
namespace {

using namespace test_support;
using PlayAudio = AnimationWindowEventPlayAudioState;
using RandomAudio = AnimationWindowEventPlayAudioRandomPickState;
using OneShot = AnimationWindowEventPlayOneShotParticleState;
using Kind = engine::ParticleSystem::CallKind;

// Plays sounds and particle systems from animation windows and checks what reached the engine. The
// fixture gives a windowed character an audio source and stores it on the blackboard under
// sourceKey, where a state's record looks it up. Each test sets up a state, enters it with the
// hero's actor, then opens and closes windows of data->hit by hand. Results are read from the
// calls that the source and the particle systems record, so both order and count can be checked. A
// state hears windows between its enter and its exit.
class AudioParticleWindowStatesTest : public testing::Test {
protected:
    void SetUp() override {
        scene = ActiveScene("audio");
        // Held by pointer so it can be built here: a plain member would be constructed before
        // SetUp has made the scene active.
        data = std::make_unique<WindowedCharacter>();
        source = data->hero.object->AddComponent<engine::AudioSource>();
        data->hero.board->SetValueOrCreateNewAndSet(*sourceKey, engine::Boxed::Of(engine::Ref<engine::AudioSource>(source)));
    }
    // The tests compare clips by name alone, so the name is what tells sounds apart.
    engine::AudioClip* Sound(const std::string& name) {
        return engine::AudioClip::Create(name, 4410, 1, 44100);
    }
    // Keeps play order and repeats, so a sound played twice gives two entries, and drops calls of
    // other kinds.
    std::vector<std::string> OneShots() const {
        std::vector<std::string> played;
        for (const auto& call : source->calls())
            if (call.kind == engine::AudioSource::CallKind::PlayOneShot) played.push_back(call.clip->name());
        return played;
    }
    // With a key the system is stored on the hero's blackboard for states that look it up; without
    // one the test hands the pointer to the state itself.
    engine::ParticleSystem* System(const char* name, ParticleSystemCVK* key = nullptr) {
        auto* system = engine::SceneObject::Create(name)->AddComponent<engine::ParticleSystem>();
        if (key != nullptr)
            data->hero.board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(engine::Ref<engine::ParticleSystem>(system)));
        return system;
    }
    // The record is not cleared within a test, so a later expectation lists the earlier calls too.
    static std::vector<Kind> Kinds(const engine::ParticleSystem* system) {
        std::vector<Kind> kinds;
        for (const auto& call : system->calls()) kinds.push_back(call.kind);
        return kinds;
    }

    engine::Scene* scene = nullptr;
    std::unique_ptr<WindowedCharacter> data;
    engine::AudioSource* source = nullptr;
    AudioSourceCVK* sourceKey = MakeKey<AudioSourceCVK>("voice");
};

TEST_F(AudioParticleWindowStatesTest, AStartClipWithoutAnEndClipSoundsOncePerPass) {
    auto* state = AuthoredState<PlayAudio>("Audio", [&](PlayAudio& s) {
        PlayAudio::Setup setup;
        setup.GenericKey = data->hit;
        setup.AudioSource.Key = sourceKey;
        setup.StartClip = Sound("swish");
        setup.PlayData.Key = data->playKey;
        s.Setups() = {setup};
    });
    state->CheckoutEnter(data->hero.actor);
    // Each pass opens and closes another window of the same key. The opening plays the start clip
    // and the closing adds nothing, so two passes give two sounds and not four.
    for (int index : {0, 1}) {
        WindowedCharacter::Open(data->play, data->hit, index);
        WindowedCharacter::Close(data->play, data->hit, index);
    }
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"swish", "swish"}));
}

TEST_F(AudioParticleWindowStatesTest, ARandomPickOfOneClipPlaysItAndAnEmptyEndListIsSilent) {
    auto* state = AuthoredState<RandomAudio>("Random", [&](RandomAudio& s) {
        RandomAudio::Setup setup;
        setup.GenericKey = data->hit;
        setup.AudioSource.Key = sourceKey;
        // A list of one makes the random pick certain. The end list is left empty, so closing the
        // window has nothing to pick from.
        setup.StartClips = {Sound("grunt")};
        setup.PlayData.Key = data->playKey;
        // No source resolved: nothing to play on, and no fault. It follows
        // the other play data, so the group is registered once on each.
        RandomAudio::Setup mute = setup;
        // Nothing is stored under this key, so the lookup finds no source.
        mute.AudioSource.Key = MakeKey<AudioSourceCVK>("missing");
        mute.PlayData.Key = data->otherKey;
        s.Setups() = {setup, mute};
    });
    state->CheckoutEnter(data->hero.actor);
    WindowedCharacter::Open(data->play, data->hit);
    WindowedCharacter::Close(data->play, data->hit);
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"grunt"}));
}

TEST_F(AudioParticleWindowStatesTest, TheMaintainedSystemRunsFromTheStartToTheEndOrTheExit) {
    auto* startKey = MakeKey<ParticleSystemCVK>("spark");
    auto* maintainedKey = MakeKey<ParticleSystemCVK>("trail");
    auto* endKey = MakeKey<ParticleSystemCVK>("puff");
    engine::ParticleSystem* spark = System("Spark", startKey);
    engine::ParticleSystem* trail = System("Trail", maintainedKey);
    engine::ParticleSystem* puff = System("Puff", endKey);
    auto* state = AuthoredState<OneShot>("Particles", [&](OneShot& s) {
        OneShot::Setup setup;
        setup.GenericKey = data->hit;
        setup.ParticleStart.Key = startKey;
        setup.Maintained.Key = maintainedKey;
        setup.ParticleEnd.Key = endKey;
        setup.PlayData.Key = data->playKey;
        s.Setups() = {setup};
    });
    state->CheckoutEnter(data->hero.actor);
    WindowedCharacter::Open(data->play, data->hit);
    // Comparing the whole record rather than isPlaying also shows that the start system was played
    // once and not stopped.
    EXPECT_EQ(Kinds(spark), std::vector<Kind>{Kind::Play});
    EXPECT_TRUE(trail->isPlaying());
    EXPECT_TRUE(Kinds(puff).empty());
    WindowedCharacter::Close(data->play, data->hit);
    EXPECT_EQ(Kinds(puff), std::vector<Kind>{Kind::Play});
    EXPECT_EQ(Kinds(trail), (std::vector<Kind>{Kind::Play, Kind::Stop}));

    // An exit inside the next window stops the trail and plays no end effect.
    WindowedCharacter::Open(data->play, data->hit, 1);
    // Window 1 is still open here, so the second stop of the trail comes from the exit.
    state->CheckoutExit();
    EXPECT_EQ(Kinds(trail), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play, Kind::Stop}));
    EXPECT_EQ(Kinds(puff).size(), 1u);
}

TEST_F(AudioParticleWindowStatesTest, TheNthWindowOfTheKeyPlaysTheNthSystem) {
    engine::ParticleSystem* first = System("First");
    engine::ParticleSystem* second = System("Second");
    engine::ParticleSystem* third = System("Third");
    auto* state = engine::SceneObject::Create("PerWindow")->AddComponent<ParticleAnimationWindowState>();
    // The position in the list is the window index: window 0 plays first, window 1 plays second,
    // and third waits for a window 2 that is not opened here.
    state->Particles() = {first, second, third};
    state->PlayDataField().Key = data->playKey;
    state->SetAttackKey(data->hit);
    state->CheckoutEnter(data->hero.actor);
    WindowedCharacter::Open(data->play, data->hit, 0);
    WindowedCharacter::Close(data->play, data->hit, 0);
    WindowedCharacter::Open(data->play, data->hit, 1);
    EXPECT_EQ(Kinds(first), (std::vector<Kind>{Kind::Play, Kind::Stop}));
    EXPECT_EQ(Kinds(second), std::vector<Kind>{Kind::Play});
    EXPECT_TRUE(Kinds(third).empty());
    // Exit stops every system (one that is not playing records nothing).
    state->CheckoutExit();
    EXPECT_EQ(Kinds(second), (std::vector<Kind>{Kind::Play, Kind::Stop}));
    EXPECT_TRUE(Kinds(third).empty());
    WindowedCharacter::Close(data->play, data->hit, 1); // unregistered: the window stops nothing more
    WindowedCharacter::Open(data->play, data->hit, 0);
    // Still the Play and Stop from before the exit: opening window 0 again added nothing.
    EXPECT_EQ(Kinds(first).size(), 2u);

    // An empty list: windows do nothing and exit stops nothing.
    auto* empty = engine::SceneObject::Create("Empty")->AddComponent<ParticleAnimationWindowState>();
    empty->PlayDataField().Key = data->playKey;
    empty->SetAttackKey(data->hit);
    empty->CheckoutEnter(data->hero.actor);
    // No expectation follows: the point is that index 0 into an empty list, and the exit after it,
    // run through without a fault.
    WindowedCharacter::Open(data->play, data->hit, 0);
    empty->CheckoutExit();
}

} // namespace
} // namespace kestrun
