/*
 * Checks the AudioExtension helpers by reading back the calls and settings recorded on an
 * AudioSource. A sound plays when both source and clip are present, optional volume and loop
 * values overwrite the source's own when given, and destroyed objects count as missing.
 */
#include "framework/foundation/extensions/audio_extension.h"

#include <gtest/gtest.h>

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using kestrun::AudioExtension;
using Kind = AudioSource::CallKind;

class AudioExtensionTest : public ::testing::Test {
protected:
    AudioSource* source = engine::SceneObject::Create("speaker")->AddComponent<AudioSource>();
    AudioClip* clip = AudioClip::Create("chime", 44100, 1, 44100);
    AudioClip* other = AudioClip::Create("other", 44100, 1, 44100);
};

TEST_F(AudioExtensionTest, OneShotsPlayOnlyWithBothSourceAndClip) {
    AudioExtension::SafePlayOneShot(source, clip, 0.3f);
    AudioExtension::SafePlayOneShot(source, nullptr, 0.3f);
    AudioExtension::SafePlayOneShot(nullptr, clip, 0.3f);
    // Of the three calls above just the first has both a source and a clip, so one record is left.
    ASSERT_EQ(source->calls().size(), 1u);
    EXPECT_EQ(source->calls()[0].kind, Kind::PlayOneShot);
    EXPECT_EQ(source->calls()[0].volumeScale, 0.3f);
}

TEST_F(AudioExtensionTest, AssignedPlaySetsWhatIsGivenThenPlays) {
    source->SetVolume(0.8f);
    source->loop = true;
    AudioExtension::SafeAssignedPlay(source, clip);
    EXPECT_EQ(source->volume(), 0.8f) << "an absent volume is kept";
    EXPECT_TRUE(source->loop) << "an absent loop flag is kept";
    EXPECT_EQ(source->clip(), clip);
    EXPECT_TRUE(source->isPlaying());

    AudioExtension::SafeAssignedPlay(source, other, 0.5f, false);
    EXPECT_EQ(source->volume(), 0.5f);
    EXPECT_FALSE(source->loop);
    EXPECT_EQ(source->calls().back().clip.get(), other);

    AudioExtension::SafeAssignedStop(source);
    EXPECT_FALSE(source->isPlaying());
    AudioExtension::SafeAssignedStop(nullptr);
}

TEST_F(AudioExtensionTest, ADestroyedSourceIsLeftAloneAndItsClipUntouched) {
    source->SetClip(other);
    // Taken before the destruction, because a Ref can be tested afterwards while a raw pointer
    // would dangle.
    engine::Ref<AudioSource> gone = source;
    // With playing off, Destroy takes effect without a step in between, so the Ref is already
    // empty at the assertion below.
    engine::Application::SetPlaying(false);
    engine::Object::Destroy(source->sceneObject());
    engine::Application::SetPlaying(true);
    ASSERT_FALSE(gone);
    AudioExtension::SafeAssignedPlay(gone, clip, 0.1f, true);
    AudioExtension::SafePlayOneShot(gone, clip, 1.0f);
    AudioExtension::SafeAssignedStop(gone);

    // A destroyed clip counts as none as well.
    engine::Ref<AudioClip> goneClip = clip;
    engine::Object::DestroyImmediate(clip);
    AudioSource* live = engine::SceneObject::Create("live")->AddComponent<AudioSource>();
    AudioExtension::SafeAssignedPlay(live, goneClip, 0.1f);
    EXPECT_TRUE(live->calls().empty());
    // The volume is still 1 rather than the 0.1 passed in, so a missing clip must be noticed
    // before any setting on the source is changed.
    EXPECT_EQ(live->volume(), 1.0f);
}

} // namespace
