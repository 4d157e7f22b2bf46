#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {

using Kind = AudioSource::CallKind;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource* source = SceneObject::Create("speaker")->AddComponent<AudioSource>();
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
    source->PlayOneShot(nullptr, 1.0f);
    source->SetClip(music);
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(hit, 1.0f);
    EXPECT_TRUE(source->calls().empty());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains("AudioSource.Play: cannot play a disabled audio source"));
}

TEST_F(AudioSourceTest, PlayingWithoutAClipIsRecordedButSilent) {
    source->Play();
    ASSERT_EQ(source->calls().size(), 1u);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ClipLengthAndVolumeRange) {
    EXPECT_FLOAT_EQ(music->length(), 2.0f);
    EXPECT_FLOAT_EQ(AudioClip::Create("bad", 100, 0, 0)->length(), 100.0f) << "a zero rate is taken as 1 Hz";
    source->SetVolume(1.5f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_EQ(source->volume(), 0.0f);
}

} // namespace
} // namespace engine
