// The audio manager: one source per named clip, the 0.1 s repeat guard of
// the guarded play, and the mixer volume switches.

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "studio/animation_audio/audio_manager.h"

namespace {

using engine::AudioSource;

// Activating the object at the end of SetUp runs the manager's own set-up, so each test begins
// inside the first tenth of a second, during which guarded plays are ignored.
class AudioManagerTest : public testing::Test {
protected:
    void SetUp() override {
        auto* object = engine::SceneObject::Create("Audio");
        object->SetActive(false); // fill the entries before the set-up runs
        manager = object->AddComponent<velmor::AudioManager>();
        effects = engine::Object::New<engine::AudioMixerGroup>();
        loud = engine::Object::New<engine::AudioMixerGroup>();
        mixer = engine::Object::New<engine::AudioMixer>();
        mixer->ExposeParameter("Sfx", 0.0f);
        manager->EffectGroup = effects;
        manager->ExtraLoudGroup = loud;
        manager->MainMixer = mixer;
        // The order matters to the tests: Coin comes first and is the entry whose source
        // audioSource() returns. Win is the one routed to the extra loud group.
        manager->Clips = {Entry("Coin", false), Entry("Win", true)};
        object->SetActive(true);
    }

    static velmor::AudioC Entry(const char* name, bool extraLoud) {
        velmor::AudioC entry;
        entry.Name = name;
        entry.ExtraLoud = extraLoud;
        entry.AudioClip = engine::AudioClip::Create(name, 44100, 1, 44100); // 1 s
        entry.Volume = 0.8f;
        return entry;
    }

    // The name must belong to an entry, because the source is used without a null check.
    int Plays(const char* name) const {
        int plays = 0;
        for (const auto& call : manager->Source(name)->calls()) plays += call.kind == AudioSource::CallKind::Play ? 1 : 0;
        return plays;
    }

    velmor::AudioManager* manager = nullptr;
    engine::AudioMixerGroup* effects = nullptr;
    engine::AudioMixerGroup* loud = nullptr;
    engine::AudioMixer* mixer = nullptr;
};

TEST_F(AudioManagerTest, SetUpGivesEachEntryItsSourceAndGroup) {
    AudioSource* coin = manager->Source("Coin");
    AudioSource* win = manager->Source("Win");
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(coin->clip()->name(), "Coin");
    EXPECT_EQ(coin->volume(), 0.8f);
    EXPECT_FALSE(coin->playOnAwake);
    EXPECT_FALSE(coin->isPlaying());
    EXPECT_EQ(coin->outputAudioMixerGroup(), effects);
    EXPECT_EQ(win->outputAudioMixerGroup(), loud);
    EXPECT_EQ(manager->audioSource(), coin);
    // One frame is run before the frame rate and vsync settings are read.
    engine::Application::Step(0.02f);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::Application::vSyncCount(), 0);
}

TEST_F(AudioManagerTest, GuardedPlayIsIgnoredInTheFirstTenthAfterSetUpAndAfterEachPlay) {
    engine::Application::Step(0.05f);
    manager->PlayClip("Coin", false);
    EXPECT_EQ(Plays("Coin"), 0);
    engine::Application::Step(0.06f); // 0.11 s since the set-up
    manager->PlayClip("Coin", false);
    EXPECT_EQ(Plays("Coin"), 1);
    // Asking for a restart does not get past the guard: no time has gone by since the last play,
    // so the call is dropped.
    manager->PlayClip("Coin", true);
    EXPECT_EQ(Plays("Coin"), 1);
    // The guard has run out after 0.2 s while the 1 s clip is still sounding, so from here the
    // restart flag alone decides.
    engine::Application::Step(0.2f);
    manager->PlayClip("Coin", false); // still playing, left alone
    EXPECT_EQ(Plays("Coin"), 1);
    manager->PlayClip("Coin", true); // restarted
    EXPECT_EQ(Plays("Coin"), 2);
    // The recorded calls are Play, Stop, Play: a restart stops the source before playing it again.
    EXPECT_EQ(manager->Source("Coin")->calls()[1].kind, AudioSource::CallKind::Stop);
}

TEST_F(AudioManagerTest, UnguardedPlayStartsOnlyAClipThatIsNotPlaying) {
    // No frame has run since the set-up, so a guarded play would be ignored here. This overload
    // starts the clip at once, and the second call finds it playing and leaves it alone.
    manager->PlayClip("Win");
    manager->PlayClip("Win");
    EXPECT_EQ(Plays("Win"), 1);
    manager->StopClip("Win");
    EXPECT_FALSE(manager->Source("Win")->isPlaying());
    manager->PlayClip("Nope"); // logged, nothing else
}

TEST_F(AudioManagerTest, VolumeSwitchesSetTheMixerToFullOrSilent) {
    // Starts at a value that none of the checks expect, so a read that leaves it untouched cannot
    // pass.
    float value = 1.0f;
    // The parameter begins at 0 dB, so silence is tried first. Switching to full volume straight
    // away would change nothing that could be seen.
    manager->SetVolume(false, "Sfx");
    ASSERT_TRUE(mixer->GetFloat("Sfx", value));
    EXPECT_EQ(value, -80.0f);
    manager->SetVolume(true, "Sfx");
    mixer->GetFloat("Sfx", value);
    EXPECT_EQ(value, 0.0f);
    // The float overload passes a level in decibels through unchanged instead of choosing between
    // the two ends.
    manager->SetVolume(-12.5f, "Sfx");
    mixer->GetFloat("Sfx", value);
    EXPECT_EQ(value, -12.5f);
}

} // namespace
