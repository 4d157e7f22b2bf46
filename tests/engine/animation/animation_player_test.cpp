// The animation player: states that end at length / speed, fades, mixers,
// and routines that wait for a state's end.

#include <gtest/gtest.h>

#include "engine/animation/animation_player.h"
#include "engine/animation/animation_types.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"

namespace engine {
namespace {

// Writes the time at which the wait was released. The caller's float must outlive the routine, and
// tests start it at -1 to tell a routine that is still waiting.
Routine PlayAndWait(AnimationState* state, float* resumedAt) {
    co_await state->WaitForEnd();
    *resumedAt = Time::time();
}

// Plays twice, as a character's success animation does, then idles.
Routine TwiceThenIdle(AnimationPlayer* player, AnimationClip* cheer, AnimationClip* idle, std::vector<float>* ends) {
    co_await player->Play(cheer, 0.25f)->WaitForEnd();
    ends->push_back(Time::time());
    // Plays the state that has just ended. Unless this rewinds it, the second wait would not last
    // another full clip.
    co_await player->Play(cheer, 0.25f)->WaitForEnd();
    ends->push_back(Time::time());
    player->Play(idle, 0.25f, FadeMode::FromStart);
}

// Gives each test one player and two clips without names, a walk of 1 s and a run of 0.5 s.
// Expected resume times are absolute, so they rely on the clock reading zero when a test begins.
class AnimationPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterAnimationTypes();
        SceneManager::SetActiveScene(SceneManager::CreateScene("player"));
        player = SceneObject::Create("npc")->AddComponent<AnimationPlayer>();
        walk = Clip(1.0f);
        run = Clip(0.5f);
    }
    static AnimationClip* Clip(float length) {
        auto* clip = DataAsset::Create<AnimationClip>();
        clip->length = length;
        return clip;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Application::Step(0.125f);
    }

    AnimationPlayer* player = nullptr;
    AnimationClip* walk = nullptr;
    AnimationClip* run = nullptr;
};

TEST_F(AnimationPlayerTest, AStateEndsAtLengthOverSpeedAndItsRoutineResumesThen) {
    AnimationState* state = player->Play(walk);
    // Set after Play and still honoured: 1.0 s at speed 2 takes 0.5 s, which is four frames.
    state->speed = 2.0f;
    int ends = 0;
    state->onEnd.AddListener([&ends] { ++ends; });
    float resumedAt = -1.0f;
    player->StartRoutine(PlayAndWait(state, &resumedAt));
    Frames(3);
    EXPECT_EQ(resumedAt, -1.0f);
    EXPECT_FALSE(state->hasReachedEnd());
    Frames(1);
    EXPECT_FLOAT_EQ(resumedAt, 0.5f);
    Frames(4);
    EXPECT_EQ(ends, 1); // told once; the state holds at its end
    EXPECT_TRUE(state->isPlaying());
}

TEST_F(AnimationPlayerTest, PlayingAnEndedStateAgainPlaysItFromItsStart) {
    std::vector<float> ends;
    AnimationClip* idle = Clip(2.0f);
    player->StartRoutine(TwiceThenIdle(player, run, idle, &ends));
    // Four frames for each run end at 0.5 and 1.0 s. The two left over put the idle at 0.25 s.
    Frames(10);
    EXPECT_EQ(ends, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(player->current(), player->TryGetState(idle));
    EXPECT_FLOAT_EQ(player->current()->time(), 0.25f);
}

TEST_F(AnimationPlayerTest, AFixedSpeedFadeCarriesOnWhileFromStartRestarts) {
    AnimationState* a = player->Play(walk);
    Frames(2);
    // The fade of 0.25 s spans two frames, so after one of them both states stand at half weight.
    AnimationState* b = player->Play(run, 0.25f);
    Frames(1);
    EXPECT_FLOAT_EQ(a->weight(), 0.5f);
    EXPECT_FLOAT_EQ(b->weight(), 0.5f);
    Frames(1);
    EXPECT_FALSE(a->isPlaying()); // faded out: stopped
    EXPECT_FLOAT_EQ(b->weight(), 1.0f);
    EXPECT_FLOAT_EQ(b->time(), 0.25f);
    // Playing the current state again returns the same state, and FixedSpeed leaves its time
    // alone.
    EXPECT_EQ(player->Play(run, 0.25f, FadeMode::FixedSpeed), b);
    EXPECT_FLOAT_EQ(b->time(), 0.25f);
    player->Play(run, 0.25f, FadeMode::FromStart);
    EXPECT_FLOAT_EQ(b->time(), 0.0f);
}

TEST_F(AnimationPlayerTest, AStoppedOrDisabledStateReleasesItsWaiters) {
    float resumedAt = -1.0f;
    // The waiting routine runs on another object, so disabling the player cannot stop the routine
    // itself; what is tested is the release of its wait.
    SceneObject* host = SceneObject::Create("host");
    auto* waiterOwner = host->AddComponent<AnimationPlayer>();
    waiterOwner->StartRoutine(PlayAndWait(player->Play(walk), &resumedAt));
    Frames(1);
    player->SetEnabled(false);
    Frames(1);
    // The wait is released in the second frame, at 0.25 s, long before the walk's own end at 1 s.
    EXPECT_FLOAT_EQ(resumedAt, 0.25f);
    // A null clip yields a null state, so callers that chain on the result need a clip.
    EXPECT_EQ(player->Play(nullptr), nullptr);
}

TEST_F(AnimationPlayerTest, AnEmptyClipEndsAtItsFirstUpdate) {
    // With a length of zero, time divided by length has no value, so the normalized time is
    // expected to read 1 once the clip has ended.
    AnimationState* blink = player->Play(Clip(0.0f));
    int ends = 0;
    blink->onEnd.AddListener([&ends] { ++ends; });
    Frames(2);
    EXPECT_TRUE(blink->hasReachedEnd());
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(blink->normalizedTime(), 1.0f);
}

TEST_F(AnimationPlayerTest, ALinearMixerBlendsByItsParameterAndEndsOnItsBlendedLength) {
    LinearMixerTransition locomotion;
    locomotion.children = {{walk, 0.0f}, {run, 1.0f}};
    locomotion.fadeDuration = 0.0f;
    locomotion.defaultParameter = 0.5f;
    LinearMixerState* mixer = player->Play(locomotion);
    EXPECT_FLOAT_EQ(mixer->ChildWeight(0), 0.5f);
    // Equal weights blend the lengths: 0.5 * 1.0 + 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(mixer->length(), 0.75f);
    mixer->SetParameter(2.0f); // beyond the last threshold: the run alone
    EXPECT_FLOAT_EQ(mixer->ChildWeight(1), 1.0f);
    EXPECT_FLOAT_EQ(mixer->length(), 0.5f);
    // Four frames make 0.5 s, enough for the run alone but not for the earlier blend of 0.75 s.
    Frames(4);
    EXPECT_TRUE(mixer->hasReachedEnd());
    // The same transition finds its existing mixer state again.
    EXPECT_EQ(player->Play(locomotion), mixer);
}

} // namespace
} // namespace engine
