// The motion set and the characters that play it at the level's moments:
// which clip a moment plays, the success routine's replays and its end,
// ragdoll characters ignoring the moments and standing up at a reset.

#include <gtest/gtest.h>

#include <type_traits>

#include "character_stage.h"
#include "game/rope/characters/basic_motions.h"
#include "game/rope/characters/basic_motions_npc.h"
#include "game/rope/characters/ragdoll_npc.h"

namespace game::test {
namespace {

using engine::Vector3;

// One distinct clip for each moment, so a pointer comparison shows which moment is playing. The
// cheer lasts 1.2 s because the replay test counts on that length.
struct MotionClips {
    engine::AnimationClip* idle = CharacterStage::Clip("Idle", 1.0f);
    engine::AnimationClip* start = CharacterStage::Clip("Start", 1.0f);
    engine::AnimationClip* succeed = CharacterStage::Clip("Cheer", 1.2f);
    engine::AnimationClip* failed = CharacterStage::Clip("Sad", 1.0f);
    engine::AnimationClip* halfWay = CharacterStage::Clip("HalfWay", 0.5f);

    // Reads the clip pointers at the time of the call. A test that wants an empty clip must null
    // the member before the character is made, as the empty success test does.
    void Fill(BasicMotions& motions, engine::AnimationPlayer* player) const {
        motions.SetKinoraComponent(player);
        motions.SetClip(BasicAnimType::DefaultIdle, idle);
        motions.SetClip(BasicAnimType::SimulationStarted, start);
        motions.SetClip(BasicAnimType::LevelSucceed, succeed);
        motions.SetClip(BasicAnimType::LevelFailed, failed);
        motions.AddExtraAnimation("HalfWay", halfWay);
    }
};

// Returns null both when nothing plays, since a dynamic_cast of null gives null, and when the
// current state is not a clip state.
engine::AnimationClip* PlayingClip(engine::AnimationPlayer* player) {
    auto* state = dynamic_cast<engine::ClipState*>(player->current());
    return state == nullptr ? nullptr : state->clip();
}

// Members are built in the order they are declared, so the stage has set play mode before the
// player is added. SetUp then joins the clips, the player and the motion set.
class MotionSetTest : public ::testing::Test {
protected:
    CharacterStage stage;
    engine::AnimationPlayer* player = engine::SceneObject::Create("Body")->AddComponent<engine::AnimationPlayer>();
    MotionClips clips;
    BasicMotions motions;
    void SetUp() override { clips.Fill(motions, player); }
};

TEST_F(MotionSetTest, EachTypePlaysItsClipAndATypeOutOfRangePlaysTheIdle) {
    struct Case {
        int type;
        engine::AnimationClip* clip;
        BasicAnimType recorded;
    };
    const Case cases[] = {{0, clips.idle, BasicAnimType::DefaultIdle},
                          {1, clips.start, BasicAnimType::SimulationStarted},
                          {2, clips.succeed, BasicAnimType::LevelSucceed},
                          {3, clips.failed, BasicAnimType::LevelFailed},
                          {4, clips.idle, BasicAnimType::DefaultIdle},
                          {-1, clips.idle, BasicAnimType::DefaultIdle}};
    for (const Case& c : cases) {
        // Preset to LevelFailed so that the idle recorded for types 4 and -1 must come from this
        // Play call and cannot be left over from the case before.
        motions.LastPlayedAnimationType = BasicAnimType::LevelFailed;
        engine::AnimationState* state = motions.Play(static_cast<BasicAnimType>(c.type), 0.25f);
        ASSERT_NE(state, nullptr) << c.type;
        EXPECT_EQ(PlayingClip(player), c.clip) << c.type;
        EXPECT_EQ(motions.LastPlayedAnimationType, c.recorded) << c.type;
    }
}

// A failed play changes nothing: it returns null, the clip already running goes on, and the
// recorded type still names the last play that worked.
TEST_F(MotionSetTest, AnEmptyClipPlaysNothingAndKeepsTheLastType) {
    motions.Play(BasicAnimType::SimulationStarted, 0.25f);
    motions.SetClip(BasicAnimType::LevelFailed, nullptr);
    EXPECT_EQ(motions.Play(BasicAnimType::LevelFailed, 0.25f), nullptr);
    EXPECT_EQ(motions.LastPlayedAnimationType, BasicAnimType::SimulationStarted);
    EXPECT_EQ(PlayingClip(player), clips.start);

    // This set has a clip but was never given a player, which also makes Play return null.
    BasicMotions withoutPlayer;
    withoutPlayer.SetClip(BasicAnimType::DefaultIdle, clips.idle);
    EXPECT_EQ(withoutPlayer.Play(BasicAnimType::DefaultIdle, 0.25f), nullptr) << "no player plays nothing";
}

TEST_F(MotionSetTest, ThePlaySpeedAndTheExtraClipsByName) {
    engine::AnimationState* fast = motions.Play(BasicAnimType::LevelSucceed, 0.25f, 2.0f);
    ASSERT_NE(fast, nullptr);
    EXPECT_FLOAT_EQ(fast->speed, 2.0f);
    EXPECT_NE(motions.PlayExtraAnimation("HalfWay", 0.25f), nullptr);
    EXPECT_EQ(PlayingClip(player), clips.halfWay);
    EXPECT_EQ(motions.PlayExtraAnimation("halfway", 0.25f), nullptr) << "names compare exactly";
    EXPECT_EQ(motions.PlayExtraAnimation("CloseToRopes", 0.25f), nullptr);
    // Two unknown names were asked for since HalfWay began, and neither may interrupt it.
    EXPECT_EQ(PlayingClip(player), clips.halfWay);
    EXPECT_EQ(motions.LastPlayedAnimationType, BasicAnimType::LevelSucceed) << "extras record no type";
}

// A character whose animation object carries a real ragdoll.
struct Character {
    // Held as the base type so that one struct serves both kinds of character. MakeCharacter
    // accepts a type whose pointer converts to this one.
    BasicMotionsNPC* npc = nullptr;
    engine::AnimationPlayer* player = nullptr;
    Ragdoll ragdoll;
};

// Builds a root at (2, 0, 0) with a child that carries the player and, if wanted, the ragdoll.
// Without a ragdoll, the handles in the result stay null.
template <class NPC>
Character MakeCharacter(CharacterStage& stage, const MotionClips& clips, bool withRagdoll) {
    engine::SceneObject* root = engine::SceneObject::Create("Villager");
    // Kept inactive while the parts are added, so that the clips, events and ragdoll are all in
    // place when the components wake.
    root->SetActive(false);
    root->transform()->SetPosition({2, 0, 0});
    engine::SceneObject* body = engine::SceneObject::Create("Body");
    body->transform()->SetParent(root->transform(), false);
    Character c;
    c.player = body->AddComponent<engine::AnimationPlayer>();
    if (withRagdoll) c.ragdoll = stage.MakeRagdoll(body);
    auto* npc = root->AddComponent<NPC>();
    clips.Fill(npc->basicMotions, c.player);
    npc->PrepareToSimulationEvent = stage.prepareSimulation;
    npc->SimulationStartedEvent = stage.simulationStarted;
    npc->LevelSucceedEvent = stage.levelSucceed;
    npc->LevelFailedEvent = stage.levelFailed;
    npc->ResetEvent = stage.resetGame;
    // Only RagdollNPC is handed the controller. The plain character gets no such assignment, yet
    // it reports IsRagdoll in a later test, so it has to find the switch by itself.
    if constexpr (std::is_same_v<NPC, RagdollNPC>) npc->ragdollController = c.ragdoll.controller;
    c.npc = npc;
    root->SetActive(true);
    // One frame lets the character start, after which it is expected to be playing its idle.
    CharacterStage::Step(1);
    return c;
}

TEST(BasicMotionsNPCTest, TheMomentsPlayTheirClips) {
    CharacterStage stage;
    MotionClips clips;
    Character c = MakeCharacter<BasicMotionsNPC>(stage, clips, false);
    EXPECT_EQ(PlayingClip(c.player), clips.idle) << "idle from the start";
    stage.simulationStarted->Raise();
    EXPECT_EQ(PlayingClip(c.player), clips.start);
    stage.levelFailed->Raise();
    EXPECT_EQ(PlayingClip(c.player), clips.failed);
    stage.resetGame->Raise();
    EXPECT_EQ(PlayingClip(c.player), clips.idle);
}

TEST(BasicMotionsNPCTest, TheSuccessClipReplaysForFiveSecondsThenTheIdle) {
    CharacterStage stage;
    MotionClips clips; // the cheer lasts 1.2 s: plays start at 0, 1.2, 2.4, 3.6 and 4.8 s
    Character c = MakeCharacter<BasicMotionsNPC>(stage, clips, false);
    int cheers = 0;
    engine::AnimationState* cheer = nullptr;
    stage.levelSucceed->Raise();
    cheer = c.player->current();
    ASSERT_EQ(PlayingClip(c.player), clips.succeed);
    // The listener is added to the state of the first play only. Counting five ends therefore also
    // requires the replays to reuse that state and keep its listeners.
    cheer->onEnd.AddListener([&cheers] { ++cheers; });
    CharacterStage::Step(CharacterStage::Frames(4.9f));
    EXPECT_EQ(PlayingClip(c.player), clips.succeed) << "still cheering at 4.9 s";
    EXPECT_TRUE(c.npc->IsSuccessRoutineRunning());
    // Brings the total to 6.3 s. The play begun at 4.8 s ends at 6.0 s, which makes ends at 1.2,
    // 2.4, 3.6, 4.8 and 6.0 s, five in all.
    CharacterStage::Step(CharacterStage::Frames(1.4f));
    EXPECT_EQ(cheers, 5);
    EXPECT_EQ(PlayingClip(c.player), clips.idle) << "the play begun before 5 s ends, then idle";
    EXPECT_FALSE(c.npc->IsSuccessRoutineRunning());
}

TEST(BasicMotionsNPCTest, AnEmptySuccessClipWaitsAFramePerTurnAndStillIdlesAfterFiveSeconds) {
    CharacterStage stage;
    MotionClips clips;
    // Must be cleared before MakeCharacter, which copies the pointers into the character's motion
    // set.
    clips.succeed = nullptr;
    Character c = MakeCharacter<BasicMotionsNPC>(stage, clips, false);
    stage.simulationStarted->Raise();
    stage.levelSucceed->Raise(); // would spin forever inside this call if an empty play did not wait
    // At 4.8 s the routine is still waiting and the start clip runs on, since an empty play
    // replaces nothing. The 0.4 s that follow carry it past the five-second limit to the idle.
    CharacterStage::Step(CharacterStage::Frames(4.8f));
    EXPECT_EQ(PlayingClip(c.player), clips.start);
    CharacterStage::Step(CharacterStage::Frames(0.4f));
    EXPECT_EQ(PlayingClip(c.player), clips.idle);
}

TEST(BasicMotionsNPCTest, AResetStopsTheSuccessRoutine) {
    CharacterStage stage;
    MotionClips clips;
    Character c = MakeCharacter<BasicMotionsNPC>(stage, clips, false);
    stage.levelSucceed->Raise();
    CharacterStage::Step(CharacterStage::Frames(1.0f));
    // Moves the animated child and not the root, so the check after the reset shows that the
    // child's own pose is restored. Its place under the root was zero, hence (2, 0, 0) in the
    // world.
    c.player->transform()->SetPosition({9, 9, 9});
    stage.resetGame->Raise();
    EXPECT_FALSE(c.npc->IsSuccessRoutineRunning());
    EXPECT_EQ(PlayingClip(c.player), clips.idle);
    EXPECT_EQ(c.player->transform()->position(), (Vector3{2, 0, 0})) << "back to its first pose";
    // Two seconds is longer than one 1.2 s cheer, so a routine still alive would have begun
    // another play by then.
    CharacterStage::Step(CharacterStage::Frames(2.0f));
    EXPECT_EQ(PlayingClip(c.player), clips.idle) << "no cheer comes back";
}

TEST(BasicMotionsNPCTest, ARagdollIgnoresTheMomentsAndAResetStandsItUpInItsFirstPose) {
    CharacterStage stage;
    MotionClips clips;
    Character c = MakeCharacter<BasicMotionsNPC>(stage, clips, true);
    // Taken while the bones are still kinematic, so it is the standing pose that the reset must
    // bring back.
    const Vector3 chestAt = c.ragdoll.chest->transform()->position();
    c.ragdoll.controller->ConvertToRagdoll(Vector3{0, 0, 3});
    CharacterStage::Step(CharacterStage::Frames(1.0f));
    ASSERT_GT(Vector3::Distance(c.ragdoll.chest->transform()->position(), chestAt), 0.5f) << "the bones fell";
    ASSERT_TRUE(c.npc->IsRagdoll());
    // The idle that was playing before the collapse must stay current through all three moments.
    // The success event must not start the replay routine either, which is checked after the loop.
    for (velmor::GameEvent* moment : {stage.simulationStarted, stage.levelSucceed, stage.levelFailed}) {
        moment->Raise();
        EXPECT_EQ(PlayingClip(c.player), clips.idle) << moment->name();
    }
    EXPECT_FALSE(c.npc->IsSuccessRoutineRunning());
    stage.resetGame->Raise();
    EXPECT_FALSE(c.npc->IsRagdoll());
    EXPECT_TRUE(c.ragdoll.chest->isKinematic);
    EXPECT_EQ(c.ragdoll.chest->transform()->position(), chestAt);
    // The chest is kinematic again, so half a second of gravity must not move it.
    CharacterStage::Step(CharacterStage::Frames(0.5f));
    EXPECT_EQ(c.ragdoll.chest->transform()->position(), chestAt) << "stays standing";
}

TEST(RagdollNPCTest, ALossCollapsesItAndAResetStandsItUpDetached) {
    CharacterStage stage;
    MotionClips clips;
    engine::SceneObject* group = engine::SceneObject::Create("Crowd");
    Character c = MakeCharacter<RagdollNPC>(stage, clips, true);
    // Put under a group after it has started, so the parent found after the reset shows what the
    // reset does: the character ends with no parent and does not return to the group.
    c.npc->transform()->SetParent(group->transform());
    const Vector3 hipsAt = c.ragdoll.hips->transform()->position();
    stage.levelFailed->Raise();
    // The clip has to be played before the collapse, because a character that is already a ragdoll
    // ignores the moments.
    EXPECT_EQ(PlayingClip(c.player), clips.failed) << "sad first";
    EXPECT_TRUE(c.ragdoll.controller->ConvertedToRagdoll());
    EXPECT_FALSE(c.ragdoll.hips->isKinematic);
    CharacterStage::Step(CharacterStage::Frames(1.0f));
    stage.resetGame->Raise();
    EXPECT_FALSE(c.ragdoll.controller->ConvertedToRagdoll());
    EXPECT_EQ(c.npc->transform()->parent(), nullptr);
    EXPECT_EQ(c.ragdoll.hips->transform()->position(), hipsAt);
    EXPECT_EQ(PlayingClip(c.player), clips.idle);
}

} // namespace
} // namespace game::test
