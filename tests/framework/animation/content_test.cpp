// The knight of content/animation_demo: overriders give its blackboard the
// player, the layer player and its own play data; the play-data states
// run from their authored fields.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation_test_support.h"
#include "engine/audio/audio_source.h"
#include "engine/content/resources.h"
#include "engine/render/particle_system.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/animation/animation_overriders.h"
#include "framework/animation/kinora_layer_player_state.h"
#include "framework/animation/play_data_states.h"

namespace kestrun {
namespace {

using test_support::Frames;

// Runs the knight loaded from content/animation_demo and checks what its authored fields produce.
// The fixture loads the scene, takes the first root object as the knight and finds states by the
// name of a child object. Tests that need only blackboard values initialise the actor; the others
// also begin it, then let frames carry the attack through its windows or enter a child's state by
// hand. The play-data states entered this way share one layer player, so its current state shows
// what was played last.
class KnightContentTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Initialize("content/animation_demo");
        engine::Scene* scene = engine::SceneManager::LoadScene("Knight");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use knight
        // and actor without checking them again.
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
        knight = scene->GetRootGameObjects().front();
        actor = knight->GetComponent<MonoActor>();
        ASSERT_NE(actor, nullptr);
        layerPlayer = Child<KinoraLayerPlayerState>("LayerPlayer");
    }
    // Looks at direct children only and takes the first with the name; nullptr when there is none.
    template <class T>
    T* Child(const std::string& name) {
        for (int i = 0; i < knight->transform()->childCount(); ++i) {
            engine::SceneObject* child = knight->transform()->GetChild(i)->sceneObject();
            if (child->name() == name) return child->GetComponent<T>();
        }
        return nullptr;
    }
    // The key is an asset shared by knights, while the value sits on this actor's own blackboard.
    // A missing asset or variable gives nullptr instead of a fault.
    std::shared_ptr<KinoraPlayData> PlayDataOf(const char* key) {
        auto* asset = engine::Resources::Load<KinoraPlayDataCVK>(key);
        auto variable = asset == nullptr ? nullptr : asset->Get(actor->VariableBlackboard());
        return variable == nullptr ? nullptr : variable->Value();
    }
    // Initialising fills the blackboard, which the states read once the actor begins, so the order
    // matters.
    void Begin() {
        actor->InitializeIfNot();
        actor->BeginIfNot();
    }

    // As a member it exists before SetUp runs and so catches errors logged while the scene loads.
    engine::LogCapture log;
    engine::SceneObject* knight = nullptr;
    MonoActor* actor = nullptr;
    KinoraLayerPlayerState* layerPlayer = nullptr;
};

TEST_F(KnightContentTest, TheAttackPlaysThroughTheLayerPlayerAndItsDoneWindowStopsTheKnight) {
    Begin();
    ASSERT_TRUE(actor->IsRunning());
    auto attack = PlayDataOf("keys/attack.asset.json");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(layerPlayer->CurrentPlayData(), attack);
    ASSERT_NE(layerPlayer->CurrentPrimeState(), nullptr);
    EXPECT_EQ(layerPlayer->CurrentPrimeState()->keyText(), "Swing");
    auto* hit = engine::Resources::Load<GenericKey>("keys/Hit.asset.json");
    EXPECT_TRUE(attack->GetEventWindow(hit, 0)->EventTagSet().Contains("blade"));
    std::vector<std::string> heard;
    // Subscribed before the first frame so that no event of the swing is missed.
    layerPlayer->onKinoraEvent.Subscribe(Action<std::string>([&heard](std::string name) { heard.push_back(name); }));

    // A frame of 0.125 s moves the tracked time by 0.25, and the first frame shows 0, so frame n
    // stands at (n - 1) x 0.25.
    Frames(3); // tracked times 0, 0.25, 0.5: the hit window is open
    EXPECT_TRUE(attack->GetEventWindow(hit, 0)->IsAtEvent());
    EXPECT_EQ(heard, (std::vector<std::string>{"Whoosh"}));
    EXPECT_TRUE(actor->IsRunning());
    Frames(1); // 0.75: the done window starts
    EXPECT_FALSE(actor->IsRunning());
}

TEST_F(KnightContentTest, TheHitWindowBurstsSparksAndSoundsOncePerSwing) {
    auto* sparks = Child<engine::ParticleSystem>("Sparks");
    auto* voice = knight->GetComponent<engine::AudioSource>();
    ASSERT_NE(sparks, nullptr);
    ASSERT_NE(voice, nullptr);
    Begin();
    Frames(2); // tracked times 0, 0.25: the hit window opens
    EXPECT_TRUE(sparks->isEmitting());
    ASSERT_EQ(voice->calls().size(), 1u);
    EXPECT_EQ(voice->calls()[0].kind, engine::AudioSource::CallKind::PlayOneShot);
    EXPECT_EQ(voice->calls()[0].clip.get(), engine::Resources::Load<engine::AudioClip>("clips/Clang.asset.json"));
    Frames(1); // the burst emitted for 0.05 s only; its particles live on
    EXPECT_FALSE(sparks->isEmitting());
    EXPECT_TRUE(sparks->IsAlive());
    // The done window starts in the first of these, at 0.75; the two after it run with the knight
    // stopped and must add no sound.
    Frames(3); // the done window stops the knight: the window states leave with it
    EXPECT_FALSE(actor->IsRunning());
    EXPECT_EQ(voice->calls().size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(KnightContentTest, EachKnightGetsItsOwnPlayData) {
    actor->InitializeIfNot();
    // Holding the shared pointer keeps the first play data alive through the second load, so the
    // second cannot turn up at the same address and the comparison means something.
    auto first = PlayDataOf("keys/attack.asset.json");
    engine::Scene* second = engine::SceneManager::LoadScene("Knight");
    auto* other = second->GetRootGameObjects().front()->GetComponent<MonoActor>();
    other->InitializeIfNot();
    auto* key = engine::Resources::Load<KinoraPlayDataCVK>("keys/attack.asset.json");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(key->Get(other->VariableBlackboard())->Value(), first);
}

TEST_F(KnightContentTest, TheMovementOverriderZeroesAndSetsItsVariablesOncePerKey) {
    actor->InitializeIfNot();
    IVariableBlackboard* board = actor->VariableBlackboard();
    auto* velocity = engine::Resources::Load<Vector3CVK>("keys/desiredVelocity.asset.json");
    auto* speed = engine::Resources::Load<floatCVK>("keys/baseMoveSpeed.asset.json");
    auto* onGround = engine::Resources::Load<boolCVK>("keys/isOnGround.asset.json");
    auto* moveTransform = engine::Resources::Load<TransformCVK>("keys/moveTransform.asset.json");
    // Holds the variable itself, so that the second ApplyOverrides can be seen to write into it
    // and not to replace it.
    auto kept = velocity->Get(board);
    ASSERT_NE(kept, nullptr);
    // The list before it wrote (1, 0, 0); the overrider writes zero over it.
    EXPECT_EQ(kept->Value(), engine::Vector3::Zero());
    EXPECT_FLOAT_EQ(speed->Get(board)->Value(), 2.5f);
    EXPECT_FALSE(onGround->Get(board)->Value());
    EXPECT_EQ(moveTransform->Get(board)->Value().get(), knight->transform());
    // A value other than zero, so that a second pass that did nothing would show.
    kept->SetValue({0, 0, 3});
    knight->GetComponent<MovementActorVBO>()->ApplyOverrides(*knight->GetComponent<VariableBlackboard>());
    EXPECT_EQ(velocity->Get(board), kept);
    EXPECT_EQ(kept->Value(), engine::Vector3::Zero());
}

TEST_F(KnightContentTest, TheSwapStateAlternatesBetweenTheTwoStatesOfItsTransition) {
    Begin();
    auto* swap = Child<BeginPlayDataOnEnterState>("Swap");
    std::vector<std::string> played;
    std::vector<bool> swaps;
    for (int i = 0; i < 3; ++i) {
        // Read before the enter, where it foretells the choice: false plays Swing, true plays
        // SwingSwapBased.
        swaps.push_back(swap->IsSwap());
        swap->CheckoutEnter(actor);
        played.push_back(layerPlayer->CurrentPrimeState()->keyText());
        swap->CheckoutExit();
    }
    EXPECT_EQ(swaps, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(played, (std::vector<std::string>{"Swing", "SwingSwapBased", "Swing"}));
}

TEST_F(KnightContentTest, TheStrideSetsTheMixerTowardItsDirectionAndLogsIt) {
    Begin();
    auto* stride = Child<BeginDirectionalPlayDataOnEnterState>("Stride");
    stride->CheckoutEnter(actor);
    EXPECT_TRUE(log.Contains("DIRECTION = X=0.6,Y=0.8"));
    // The parameters are read from the mixer type, so the current state has to be cast; the cast
    // gives nullptr if another kind of state was played.
    auto* mixer = dynamic_cast<engine::CartesianMixerState*>(layerPlayer->CurrentPrimeState());
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->keyText(), "Stride");
    EXPECT_FLOAT_EQ(mixer->parameterX(), 0.6f);
    EXPECT_FLOAT_EQ(mixer->parameterY(), 0.8f);
    // Already flipped by the enter, before any exit; the second enter flips it back.
    EXPECT_TRUE(stride->IsSwap());
    stride->CheckoutExit();
    stride->CheckoutEnter(actor);
    EXPECT_EQ(layerPlayer->CurrentPrimeState()->keyText(), "StrideSwapBased");
    EXPECT_FALSE(stride->IsSwap());
}

TEST_F(KnightContentTest, TheBowIsPlayedAsABareClipWhileTheBusyFlagIsUp) {
    Begin();
    auto* bow = Child<GenericAnimationPlayerState>("Bow");
    auto* busyKey = engine::Resources::Load<boolCVK>("keys/busy.asset.json");
    int ended = 0;
    bow->onAnimationEnded.Subscribe(Action<>([&ended] { ++ended; }));
    bow->CheckoutEnter(actor);
    ASSERT_NE(bow->PlayedState(), nullptr);
    EXPECT_FLOAT_EQ(bow->PlayedState()->weight(), 1.0f); // no fade
    EXPECT_TRUE(busyKey->Get(actor->VariableBlackboard())->Value());
    // The flag goes up at the enter and comes down at the clip's end, along with the one end
    // event.
    Frames(2); // 0.25 s
    EXPECT_FALSE(busyKey->Get(actor->VariableBlackboard())->Value());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(bow->IsFinished());
}

// Entered without a main, the bow has no actor to play on: it says so, with
// its object as context, and plays nothing.
TEST_F(KnightContentTest, TheBowEnteredWithoutAMainLogsTheGuardAndPlaysNothing) {
    Begin();
    auto* bow = Child<GenericAnimationPlayerState>("Bow");
    // Drops what was logged so far, so the exact comparison below sees this enter alone.
    log.Clear();
    bow->CheckoutEnter(nullptr);
    EXPECT_EQ(bow->PlayedState(), nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"SOMETHING IS TERRIBLY WRONG Bow"}));
    EXPECT_EQ(log.Lines().back().contextId, bow->sceneObject()->GetInstanceID());
}

TEST_F(KnightContentTest, TheBowsEndCallbackOutlivesAnExitButLeavesWithTheState) {
    Begin();
    auto* bow = Child<GenericAnimationPlayerState>("Bow");
    auto* busyKey = engine::Resources::Load<boolCVK>("keys/busy.asset.json");
    // The variable belongs to the blackboard, so it can still be read after the bow's object is
    // destroyed.
    auto busy = busyKey->Get(actor->VariableBlackboard());
    bow->CheckoutEnter(actor);
    bow->CheckoutExit();
    Frames(2); // exited, yet its clip's end still lowers the flag
    EXPECT_FALSE(busy->Value());
    // Raises the flag again, so that finding it still up at the end shows the callback was not
    // run.
    bow->CheckoutEnter(actor);
    engine::Object::DestroyImmediate(bow->sceneObject());
    Frames(2); // the clip ends after its state went: nothing is called on it
    EXPECT_TRUE(busy->Value());
}

TEST_F(KnightContentTest, TheStopStatesStopTheKnightAtTheAnimationsEndOrAtOnce) {
    Begin();
    auto* atEnd = Child<StopActorOnAnimationFinishState>("StopAtEnd");
    atEnd->CheckoutEnter(actor);
    Frames(2);
    EXPECT_TRUE(actor->IsRunning());
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());

    auto* now = Child<StopActorAfterTimerState>("StopNow");
    now->CheckoutEnter(actor);
    EXPECT_TRUE(actor->IsRunning());
    // This is the third frame since the start, at tracked time 0.5, while the done window starts
    // at 0.75. The stop is therefore not the done window's.
    Frames(1); // a timer of 0 ends at its first update
    EXPECT_FALSE(actor->IsRunning());
}

} // namespace
} // namespace kestrun
