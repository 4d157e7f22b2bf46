// The carrying characters (walking with their load, cheering twice, sad at
// a loss) and the shark that leaves its path for the first thing that
// enters its zone.

#include <gtest/gtest.h>

#include "character_stage.h"
#include "engine/tween/tweens.h"
#include "game/rope/characters/carrier_npcs.h"
#include "game/rope/characters/shark_npc.h"
#include "studio/interaction/collector.h"
#include "studio/interaction/interaction_controller.h"

namespace game::test {
namespace {

using engine::Vector3;

// Gives null both when nothing is playing and when the current state is not a ClipState, since
// dynamic_cast turns a null pointer or a wrong type into null. A match with a clip that is set
// therefore also proves what kind of state is playing.
engine::AnimationClip* PlayingClip(engine::AnimationPlayer* player) {
    auto* state = dynamic_cast<engine::ClipState*>(player->current());
    return state == nullptr ? nullptr : state->clip();
}

struct Glass {
    GlassNPC* npc = nullptr;
    engine::AnimationPlayer* player = nullptr;
};

// The object stays inactive while its clips, velocity and events are filled in, so the carrier
// first becomes active with everything in place. The single step at the end lets it start, so
// callers find it already carrying.
Glass MakeGlass(CharacterStage& stage, bool keepMoving) {
    engine::SceneObject* o = engine::SceneObject::Create("GlassCarrier");
    o->SetActive(false);
    Glass g;
    g.player = o->AddComponent<engine::AnimationPlayer>();
    g.npc = o->AddComponent<GlassNPC>();
    g.npc->Kinora = g.player;
    g.npc->IdleCarryAnimation = CharacterStage::Clip("IdleCarry", 1.0f);
    g.npc->MovingCarryAnimation = CharacterStage::Clip("MovingCarry", 1.0f);
    g.npc->SadAnimation = CharacterStage::Clip("Sad", 1.0f);
    g.npc->IdleAnimation = CharacterStage::Clip("Idle", 1.0f);
    g.npc->SuccessAnimation = CharacterStage::Clip("Success", 0.5f);
    g.npc->Velocity = {1, 0, 0};
    g.npc->CarryMoveAnimationSpeed = 1.5f;
    g.npc->KeepMoving = keepMoving;
    g.npc->PrepareToSimulationEvent = stage.prepareSimulation;
    g.npc->LevelSucceedEvent = stage.levelSucceed;
    g.npc->LevelFailedEvent = stage.levelFailed;
    o->SetActive(true);
    CharacterStage::Step(1);
    return g;
}

TEST(GlassNPCTest, CarriesInPlaceThenWalksAtItsVelocityFromThePreparation) {
    CharacterStage stage;
    Glass g = MakeGlass(stage, false);
    EXPECT_EQ(PlayingClip(g.player), g.npc->IdleCarryAnimation.get());
    CharacterStage::Step(10);
    EXPECT_EQ(g.npc->transform()->position(), Vector3{}) << "still before the preparation";
    stage.prepareSimulation->Raise();
    EXPECT_EQ(PlayingClip(g.player), g.npc->MovingCarryAnimation.get());
    EXPECT_FLOAT_EQ(g.player->current()->speed, 1.5f);
    // Fifty steps at one unit a second end near x = 1, so a step is about 0.02 s. The tolerance of
    // 0.03 leaves room for one frame more or less.
    CharacterStage::Step(50);
    EXPECT_NEAR(g.npc->transform()->position().x, 1.0f, 0.03f);
}

TEST(GlassNPCTest, AWinStopsItUnlessKeepMovingAndALossAlwaysDoes) {
    struct Case {
        bool keepMoving;
        bool win;
        bool stops;
    };
    // KeepMoving matters at a win alone: with it set the carrier walks on, without it the carrier
    // stops and cheers. A loss stops it with either setting.
    for (const Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, true},
                         Case{true, false, true}}) {
        CharacterStage stage;
        Glass g = MakeGlass(stage, c.keepMoving);
        stage.prepareSimulation->Raise();
        CharacterStage::Step(10);
        (c.win ? stage.levelSucceed : stage.levelFailed)->Raise();
        // Read after the event, so the ten steps walked before it do not count as movement.
        const float x = g.npc->transform()->position().x;
        CharacterStage::Step(25);
        const float moved = g.npc->transform()->position().x - x;
        if (c.stops) {
            EXPECT_FLOAT_EQ(moved, 0.0f) << c.keepMoving << c.win;
            // The clip must fit the outcome as well: a carrier that stops at a win cheers, and one
            // that stops at a loss is sad.
            EXPECT_EQ(PlayingClip(g.player), (c.win ? g.npc->SuccessAnimation : g.npc->SadAnimation).get());
        } else {
            // Twenty-five steps at one unit a second make 0.5, so the win cost it no frame of
            // walking, and the walking clip goes on instead of a cheer.
            EXPECT_NEAR(moved, 0.5f, 0.03f) << c.keepMoving << c.win;
            EXPECT_EQ(PlayingClip(g.player), g.npc->MovingCarryAnimation.get());
        }
        // The four cases share one test body, so the engine is reset here for the next case to
        // begin without this one's carrier.
        engine::ResetEngineState();
    }
}

TEST(GlassNPCTest, TheCheerPlaysTwiceThenTheIdleFromItsStart) {
    CharacterStage stage;
    Glass g = MakeGlass(stage, false);
    int cheers = 0;
    stage.levelSucceed->Raise();
    // The listener has to be added after the win: before it, the current state is still the idle
    // carry, and its ends would be counted instead of the cheers.
    g.player->current()->onEnd.AddListener([&cheers] { ++cheers; });
    // A cheer lasts 0.5 s, so 0.9 s falls inside the second one (0.5 to 1.0), and the 0.2 s that
    // follow reach 1.1 s, past both.
    CharacterStage::Step(CharacterStage::Frames(0.9f));
    EXPECT_EQ(PlayingClip(g.player), g.npc->SuccessAnimation.get());
    CharacterStage::Step(CharacterStage::Frames(0.2f));
    EXPECT_EQ(cheers, 2);
    EXPECT_EQ(PlayingClip(g.player), g.npc->IdleAnimation.get());
    // Long enough for four more cheers, so a success clip that kept looping would show in the
    // count.
    CharacterStage::Step(CharacterStage::Frames(2.0f));
    EXPECT_EQ(cheers, 2) << "no third cheer";
}

// Neither the clips nor Kinora are set, only a velocity and two events. The win comes in the same
// frame as the preparation, and the carrier must still end with move off although it has nothing
// to play.
TEST(GlassNPCTest, EmptyClipsNeitherCrashNorHang) {
    CharacterStage stage;
    engine::SceneObject* o = engine::SceneObject::Create("Bare");
    o->SetActive(false);
    auto* npc = o->AddComponent<GlassNPC>();
    npc->PrepareToSimulationEvent = stage.prepareSimulation;
    npc->LevelSucceedEvent = stage.levelSucceed;
    npc->Velocity = {0, 0, 2};
    o->SetActive(true);
    CharacterStage::Step(1);
    stage.prepareSimulation->Raise();
    stage.levelSucceed->Raise();
    CharacterStage::Step(3);
    EXPECT_FALSE(npc->move);
}

TEST(StairsNPCTest, CarriesIsSadOnceStartedAndCheersTwiceAtAWin) {
    CharacterStage stage;
    engine::SceneObject* o = engine::SceneObject::Create("StairsCarrier");
    o->SetActive(false);
    auto* player = o->AddComponent<engine::AnimationPlayer>();
    auto* npc = o->AddComponent<StairsNPC>();
    npc->Kinora = player;
    npc->CarryAnimation = CharacterStage::Clip("Carry", 1.0f);
    npc->SadAnimation = CharacterStage::Clip("Sad", 1.0f);
    npc->IdleAnimation = CharacterStage::Clip("Idle", 1.0f);
    npc->SuccessAnimation = CharacterStage::Clip("Success", 0.4f);
    npc->SimulationStartedEvent = stage.simulationStarted;
    npc->LevelSucceedEvent = stage.levelSucceed;
    o->SetActive(true);
    CharacterStage::Step(1);
    EXPECT_EQ(PlayingClip(player), npc->CarryAnimation.get());
    stage.simulationStarted->Raise();
    EXPECT_EQ(PlayingClip(player), npc->SadAnimation.get());
    // The win is raised while the sad clip plays, so the cheer has to take over from it.
    stage.levelSucceed->Raise();
    // With a clip of 0.4 s the second cheer runs from 0.4 to 0.8 s: 0.7 s is inside it, and 0.9 s
    // is past it.
    CharacterStage::Step(CharacterStage::Frames(0.7f));
    EXPECT_EQ(PlayingClip(player), npc->SuccessAnimation.get()) << "the second cheer";
    CharacterStage::Step(CharacterStage::Frames(0.2f));
    EXPECT_EQ(PlayingClip(player), npc->IdleAnimation.get());
}

// Stands for the shark's path: counts the frames it runs.
class PathFollower : public engine::Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

struct SharkScene {
    SharkNPC* shark = nullptr;
    PathFollower* path = nullptr;
};

// The shark sits at height 1 with a trigger zone of radius 3 around it. Its path starts switched
// off, and a test that wants it to swim first turns it on.
SharkScene MakeShark(CharacterStage& stage) {
    engine::SceneObject* o = engine::SceneObject::Create("Shark");
    o->SetActive(false);
    o->transform()->SetPosition({0, 1, 0});
    auto* zone = o->AddComponent<engine::SphereCollider>();
    zone->radius = 3.0f;
    zone->isTrigger = true;
    auto* collector = o->AddComponent<velmor::TriggerEnterCollector>();
    auto* trigger = o->AddComponent<velmor::TriggerController>();
    trigger->selfInteractionControl = true;
    trigger->triggerCollector = collector;
    SharkScene s;
    s.path = o->AddComponent<PathFollower>();
    s.path->SetEnabled(false);
    s.shark = o->AddComponent<SharkNPC>();
    s.shark->DieTriggerController = trigger;
    s.shark->ResetEvent = stage.resetGame;
    s.shark->SplineController = s.path;
    o->SetActive(true);
    CharacterStage::Step(1);
    return s;
}

// With its radius of 0.3 a swimmer touches the shark's zone once the two centres are 3.3 apart.
// Gravity is off so that it keeps its height.
engine::SceneObject* Swimmer(Vector3 at) {
    engine::SceneObject* o = engine::SceneObject::Create("Swimmer");
    o->transform()->SetPosition(at);
    o->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    o->AddComponent<engine::Rigidbody>()->useGravity = false;
    return o;
}

TEST(SharkNPCTest, RushesAtTheFirstEntryToOneUnitShortAtItsOwnHeight) {
    CharacterStage stage;
    SharkScene s = MakeShark(stage);
    s.path->SetEnabled(true);
    engine::SceneObject* swimmer = Swimmer({5, 3, 0});
    swimmer->GetComponent<engine::Rigidbody>()->SetVelocity({-4, 0, 0});
    // The swimmer starts 2 units above the shark, so it touches the zone at about x = 2.6, after
    // some 30 frames at 4 units a second; 60 is the limit. Stopping as soon as the path is off
    // lets the positions below be read at the start of the rush.
    for (int i = 0; i < 60 && s.path->enabled(); ++i) CharacterStage::Step(1);
    ASSERT_FALSE(s.path->enabled()) << "entered: off the path";
    EXPECT_GT(s.path->updates, 10) << "it swam its path until then";
    const Vector3 prey = swimmer->transform()->position();
    const Vector3 from = s.shark->transform()->position();
    swimmer->GetComponent<engine::Rigidbody>()->isKinematic = true;
    // Allows the rush one second for each unit of distance, plus 0.2 s to spare.
    CharacterStage::Step(CharacterStage::Frames(Vector3::Distance(from, prey) + 0.2f));
    // The unit is measured along the slanted line to the prey and the height is replaced
    // afterwards, so the level gap comes out below one. With the prey near {2.6, 3, 0} and the
    // shark at {0, 1, 0}, the goal is about {1.8, 1, 0}.
    Vector3 expected = prey + (from - prey).Normalized();
    expected.y = from.y;
    EXPECT_EQ(s.shark->transform()->position(), expected);
    const Vector3 facing = s.shark->transform()->forward();
    EXPECT_NEAR(Vector3::Dot(facing, (expected - from).Normalized()), 1.0f, 1e-3f) << "faces where it went";
}

TEST(SharkNPCTest, ReactsOnceEvenAfterAReset) {
    CharacterStage stage;
    SharkScene s = MakeShark(stage);
    // Two units from the shark, so it is inside the zone from the moment it appears.
    engine::SceneObject* first = Swimmer({2, 1, 0});
    CharacterStage::Step(2);
    ASSERT_FALSE(s.path->enabled());
    // The rush runs as a tween, which is why the reset has to end it as well as switch the path
    // on.
    EXPECT_GT(engine::Tweens::ActiveCount(), 0);
    stage.resetGame->Raise();
    EXPECT_TRUE(s.path->enabled()) << "back on its path";
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0) << "the rush is over";
    // The first swimmer is removed before another appears on the far side, so what follows is a
    // new entry by a different object. The reset gives the shark its path back but not its one
    // reaction.
    engine::Object::Destroy(first);
    CharacterStage::Step(2);
    Swimmer({-2, 1, 0});
    CharacterStage::Step(5);
    EXPECT_TRUE(s.path->enabled()) << "the second entry is ignored";
}

} // namespace
} // namespace game::test
