// The small ready-made states: timer, audio player, bool flags and the
// scene-object list writer.

#include <gtest/gtest.h>

#include "../actors_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "../flow_test_support.h"
#include "framework/actors/states/audio_player_state.h"
#include "framework/actors/states/boolean_flag_state.h"
#include "framework/actors/states/on_enter_set_layer_scene_object_list_state.h"
#include "framework/actors/states/timer_state.h"

namespace kestrun {
namespace {

using test_support::Frames;
using test_support::MakeKey;
using test_support::Spawn;

// The actor most tests enter their state with; its blackboard holds the variables that the flag
// and list states write. The audio player is entered with null instead.
struct SmallStatesFixture : test_support::World, ::testing::Test {
    StrippedActor* actor = MakeActor("Owner");
};

TEST_F(SmallStatesFixture, TimerStateFinishesAfterItsTimeAndNeverInsideTheEnter) {
    struct Case {
        float duration;
        int framesToFinish;
    };
    // 0.1 s at 1/60 s a frame takes six frames.
    for (const Case c : {Case{0.0f, 1}, Case{-2.0f, 1}, Case{0.1f, 6}}) {
        auto* timer = Spawn<TimerState>("Timer");
        timer->SetDuration(c.duration);
        timer->CheckoutEnter(actor);
        EXPECT_FALSE(timer->IsFinished()) << c.duration;
        // Stops one frame short of the finish: five frames for 0.1 s, and none for the one-frame
        // cases, which checks them straight after the enter.
        Frames(c.framesToFinish - 1);
        EXPECT_FALSE(timer->IsFinished()) << c.duration;
        Frames(1);
        EXPECT_TRUE(timer->IsFinished()) << c.duration;
        timer->CheckoutExit();
    }
}

TEST_F(SmallStatesFixture, TimerStateCountsFromZeroAgainAfterAnEarlyExit) {
    auto* timer = Spawn<TimerState>("Timer");
    timer->SetDuration(0.1f);
    timer->CheckoutEnter(actor);
    // Four of the six frames needed. If this time were kept, the second enter would finish after
    // only two more.
    Frames(4);
    timer->CheckoutExit();
    // Frames that pass while the state is exited must not count either.
    Frames(4);
    timer->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(timer->CurrentTimer().ElapsedTime(), 0.0f);
    // Five frames are still too few when counting from zero; the sixth finishes it.
    Frames(5);
    EXPECT_FALSE(timer->IsFinished());
    Frames(1);
    EXPECT_TRUE(timer->IsFinished());
}

TEST_F(SmallStatesFixture, AudioPlayerStatePlaysOncePerCooldown) {
    auto* object = engine::SceneObject::Create("Speaker");
    auto* source = object->AddComponent<engine::AudioSource>();
    auto* player = object->AddComponent<AudioPlayerState>();
    player->SetAudioSource(source);
    player->SetCooldown(1.0f);
    engine::AudioClip* clip = engine::AudioClip::Create("ping", 4410, 1, 44100);
    player->CheckoutEnter(nullptr);
    player->PlayOneShot(clip, 0.5f);
    // Thirty frames at 1/60 s are half a second, inside the one-second cooldown, so the next two
    // requests are dropped.
    Frames(30);
    player->PlayOneShot(clip, 0.5f);
    player->PlayFromListRandom(0.5f);
    EXPECT_EQ(source->calls().size(), 1u) << "within the same second it plays once";
    // Makes 61 frames since the first sound, one more than a second needs, so rounding in the
    // summed frame times cannot leave the cooldown just short.
    Frames(31);
    player->PlayFromListRandom(0.5f);
    EXPECT_EQ(source->calls().size(), 1u) << "an empty list plays nothing";
    player->Clips().emplace_back(clip);
    // No frame has passed since the call with the empty list, so this one playing also shows that
    // an empty list does not start a cooldown.
    player->PlayFromListRandom(0.25f);
    ASSERT_EQ(source->calls().size(), 2u);
    EXPECT_FLOAT_EQ(source->calls().back().volumeScale, 0.25f);
    player->CheckoutExit();
}

TEST_F(SmallStatesFixture, BooleanFlagStateHoldsItsBoolsWhileRunningEvenTwiceNamed) {
    boolCVK* flag = MakeKey<boolCVK>("Busy");
    IVariableBlackboard* board = actor->VariableBlackboard();
    board->SetValueOrCreateNewAndSet(*flag, engine::Boxed::Of(false));
    auto* state = Spawn<BooleanFlagState>("Flags");
    state->BooleanFields().resize(2);
    // Both fields name one key, so the second can find the true that the first has just written.
    // If each restored what it found, in the same order, the flag would end as true; the last
    // check demands the original false.
    for (auto& field : state->BooleanFields()) field.Key = flag;
    state->CheckoutEnter(actor);
    EXPECT_TRUE(board->Get(*flag, false)->Value());
    state->CheckoutExit();
    EXPECT_FALSE(board->Get(*flag, false)->Value());
}

TEST_F(SmallStatesFixture, TheListStateLeavesExactlyTheConfiguredObjectsAndFinishes) {
    IListSceneObjectCVK* key = MakeKey<IListSceneObjectCVK>("Layer");
    IVariableBlackboard* board = actor->VariableBlackboard();
    std::vector<SceneObjectRef> configured = {engine::SceneObject::Create("A"), engine::SceneObject::Create("B"),
                                              engine::SceneObject::Create("C")};
    // One list is longer than the three configured objects and one is shorter, so the state has to
    // drop entries in one case and add them in the other.
    for (const size_t before : {size_t{5}, size_t{1}}) {
        // Every slot holds the same "Old" object, so a leftover entry cannot be mistaken for a
        // configured one.
        auto held = std::make_shared<std::vector<SceneObjectRef>>(before, engine::SceneObject::Create("Old"));
        board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(held));
        auto* state = Spawn<OnEnterSetLayerSceneObjectListState>("Writer");
        state->List().Key = key;
        state->SceneObjects() = configured;
        state->CheckoutEnter(actor);
        EXPECT_TRUE(state->IsFinished());
        ListOf<SceneObjectRef> list = board->Get(*key, false)->Value();
        ASSERT_EQ(list->size(), 3u) << before;
        // Compares object identity slot by slot, so the order has to match as well.
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ((*list)[i].get(), configured[i].get());
        state->CheckoutExit();
    }
}

} // namespace
} // namespace kestrun
