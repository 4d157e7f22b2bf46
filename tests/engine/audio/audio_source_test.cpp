/*
 * Checks playback through the calls a source records and the state it reports, so nothing has to
 * be heard. Each source test starts from a fresh source without a clip and two clips made in
 * memory, drives the source directly, and runs application frames where the play position has to
 * move. Accepted calls leave a record and refused ones do not, which is how the tests tell them
 * apart. The mixer test at the end applies the same idea to parameter sets.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/scene_object.h"

namespace engine {
namespace {

using Kind = AudioSource::CallKind;

// gtest builds a new fixture for each test, so the source's call list starts out empty.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource* source = SceneObject::Create("speaker")->AddComponent<AudioSource>();
    // 88200 samples at 44100 Hz last 2 s; the two channels do not halve that. The position tests
    // count on this length.
    AudioClip* music = AudioClip::Create("music", 88200, 2, 44100);
    AudioClip* hit = AudioClip::Create("hit", 4410, 1, 44100);
};

TEST_F(AudioSourceTest, AcceptedCallsAreRecordedInOrder) {
    source->SetClip(music);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->PlayOneShot(hit, 0.5f);
    EXPECT_EQ(source->clip(), music) << "a one-shot leaves the source's clip alone";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    // ASSERT rather than EXPECT, because the indexing below would read past the end of a shorter
    // list.
    ASSERT_EQ(source->calls().size(), 3u);
    EXPECT_EQ(source->calls()[0].kind, Kind::Play);
    EXPECT_EQ(source->calls()[0].clip.get(), music);
    EXPECT_EQ(source->calls()[1].kind, Kind::PlayOneShot);
    EXPECT_EQ(source->calls()[1].clip.get(), hit);
    EXPECT_EQ(source->calls()[1].volumeScale, 0.5f);
    EXPECT_EQ(source->calls()[2].kind, Kind::Stop);
}

TEST_F(AudioSourceTest, ADisabledSourceAndANullOneShotAreRefused) {
    LogCapture log;
    // The source is still enabled at this point, so only the null clip can be the reason for the
    // refusal.
    source->PlayOneShot(nullptr, 1.0f);
    source->SetClip(music);
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(hit, 1.0f);
    EXPECT_TRUE(source->calls().empty());
    EXPECT_FALSE(source->isPlaying());
    // One warning for each refusal: the null one-shot, then Play and PlayOneShot on the disabled
    // source.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains("AudioSource.Play: cannot play a disabled audio source"));
}

TEST_F(AudioSourceTest, PlayingWithoutAClipIsRecordedButSilent) {
    source->Play();
    // A missing clip does not refuse the call as a disabled source does, so Play still leaves its
    // record.
    ASSERT_EQ(source->calls().size(), 1u);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ClipLengthAndVolumeRange) {
    EXPECT_FLOAT_EQ(music->length(), 2.0f);
    // 100 samples at 1 Hz make 100 s, where a rate of 0 would have meant dividing by zero.
    EXPECT_FLOAT_EQ(AudioClip::Create("bad", 100, 0, 0)->length(), 100.0f) << "a zero rate is taken as 1 Hz";
    source->SetVolume(1.5f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_EQ(source->volume(), 0.0f);
}

TEST_F(AudioSourceTest, ThePlayPositionAdvancesOnUnscaledTimeAtThePitchUntilTheClipEnds) {
    source->SetClip(music); // 2 s
    source->pitch = 2.0f;
    source->Play();
    Time::SetTimeScale(0.0f); // sound ignores the time scale
    // Three frames of 0.25 s at pitch 2 move the position by 1.5 s, still short of the 2 s clip.
    Application::Run(3, 0.25f);
    EXPECT_NEAR(source->time(), 1.5f, 1e-5f);
    EXPECT_TRUE(source->isPlaying());
    // The fourth frame reaches 2.0 s, the end of the clip, which stops the source and puts the
    // position back to 0.
    Application::Run(1, 0.25f);
    EXPECT_FALSE(source->isPlaying()) << "ran out";
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(source->calls().size(), 1u) << "running out is no call";
}

TEST_F(AudioSourceTest, ALoopingSourceWrapsAndPauseHoldsThePosition) {
    source->SetClip(music);
    source->loop = true;
    source->Play();
    // Five frames of 0.5 s make 2.5 s, and taking off one 2 s round leaves 0.5 s.
    Application::Run(5, 0.5f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-5f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Application::Run(2, 0.5f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-5f);
    source->UnPause();
    source->UnPause(); // not paused: nothing
    Application::Run(1, 0.5f);
    EXPECT_NEAR(source->time(), 1.0f, 1e-5f);
    source->SetTime(9.0f);
    EXPECT_EQ(source->time(), 2.0f) << "kept within the clip";
    // Play, Pause and the first UnPause. The second UnPause and SetTime leave no record.
    ASSERT_EQ(source->calls().size(), 3u);
    EXPECT_EQ(source->calls()[1].kind, Kind::Pause);
    EXPECT_EQ(source->calls()[2].kind, Kind::UnPause);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysAnAuthoredClipWhenTheSourceIsEnabled) {
    SceneObject* speaker = SceneObject::Create("authored");
    // The object is switched off before the source is added, so that the clip is in place when the
    // source is first enabled. Otherwise it would wake without a clip, as the fixture's source
    // does.
    speaker->SetActive(false);
    auto* authored = speaker->AddComponent<AudioSource>();
    authored->SetClip(music);
    speaker->SetActive(true);
    EXPECT_TRUE(authored->isPlaying());
    speaker->SetActive(false);
    EXPECT_FALSE(authored->isPlaying()) << "a disabled source falls silent";
    EXPECT_TRUE(source->calls().empty()) << "no clip when it was enabled";
}

TEST(AudioMixerTest, OnlyExposedParametersAreSetAndEachSetIsRecorded) {
    auto* mixer = Object::New<AudioMixer>();
    mixer->ExposeParameter("MusicVolume", 0.0f);
    auto* group = Object::New<AudioMixerGroup>();
    group->SetAudioMixer(mixer);
    EXPECT_TRUE(group->audioMixer()->SetFloat("MusicVolume", -80.0f));
    EXPECT_FALSE(mixer->SetFloat("Missing", 1.0f));
    // Starts at a value other than the one set, so -80 can only have come from GetFloat.
    float value = 1.0f;
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_EQ(value, -80.0f);
    EXPECT_FALSE(mixer->GetFloat("Missing", value));
    // Neither exposing the parameter nor the refused set of "Missing" counts as a set.
    ASSERT_EQ(mixer->sets().size(), 1u);
    EXPECT_EQ(mixer->sets()[0].name, "MusicVolume");
}

} // namespace
} // namespace engine
