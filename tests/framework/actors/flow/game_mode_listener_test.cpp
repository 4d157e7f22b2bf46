// The game-mode phases delivered to listeners: the replay order for late
// listeners, the outcome before the end callback, the quit rule, and the
// ready listeners, actor, unit and behaviour that follow the phases.

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/diagnostics/debug.h"
#include "../flow_test_support.h"
#include "framework/actors/flow/application_flow_keys.h"
#include "framework/actors/flow/application_ready_listeners.h"
#include "framework/actors/flow/game_mode_actor.h"
#include "framework/actors/flow/game_mode_behaviour.h"
#include "framework/actors/flow/game_mode_listener_controller.h"
#include "../actors_test_support.h"

namespace kestrun {
namespace {

using test_support::Frames;
using test_support::GlobalBoard;
using test_support::Journal;
using test_support::MakeKey;
using test_support::RecordingSGMB;
using test_support::Spawn;
using Controller = ZidazizGameModeBehaviourController;

// Checks how game-mode phases reach recording listeners, ready-made listeners, actors, units and
// behaviours. Seven bools on a global board say which phases have passed and feed the catch-up of
// late registrants, while nine events deliver phases live; callbacks get true for a catch-up and
// false for a live delivery. Tests set bools and the outcome first, then spawn an object and run a
// frame so that it registers, then raise events. Bools and events are independent here: raising an
// event does not go through the helpers that write the board.
EventSignalContainer<>* Event() { return engine::DataAsset::Create<EventSignalContainer<>>(); }

struct GameModeWorld {
    GlobalBoard gameMode{"GameMode"};
    // Filled by position, so the order must match the struct's fields. Stopped comes before ending
    // here, whereas the replay delivers ending before stopped.
    GameModePhaseKeys keys{MakeKey<boolCVK>("Injected"), MakeKey<boolCVK>("Initialized"), MakeKey<boolCVK>("Greet"),
                           MakeKey<boolCVK>("Running"),  MakeKey<boolCVK>("Stopped"),     MakeKey<boolCVK>("Ending"),
                           MakeKey<boolCVK>("Ended")};
    // Also filled by position. There are two more events than bools: continued and finalize have
    // no bool, so a late listener cannot be caught up on them.
    GameModePhaseEvents events{Event(), Event(), Event(), Event(), Event(), Event(), Event(), Event(), Event()};
    GenericKeyCVK* outcomeKey = MakeKey<GenericKeyCVK>("Outcome");
    GenericKey* win = engine::DataAsset::Create<GenericKey>();
    GenericKey* loss = engine::DataAsset::Create<GenericKey>();

    // Every phase bool starts false and the outcome starts as an empty reference, so a listener
    // that registers in an untouched world has no phase to be replayed.
    GameModeWorld() {
        test_support::RegisterFlowTestTypes();
        for (boolCVK* key : {keys.injected, keys.initialized, keys.greet, keys.running, keys.stopped, keys.ending,
                             keys.ended})
            gameMode.Set(key, false);
        gameMode.Set(outcomeKey, engine::Ref<GenericKey>());
    }
    // Only raises bools, never lowers them, and fires no event. Phases need not be consecutive: a
    // test may mark ended without marking running.
    void Passed(std::initializer_list<boolCVK*> phases) {
        for (boolCVK* key : phases) gameMode.Set(key, true);
    }
    void Outcome(GenericKey* key) { gameMode.Set(outcomeKey, engine::Ref<GenericKey>(key)); }
    // The controller is told only which key means a win; the loss key is known to the tests alone.
    // Initialize is left to the caller.
    Controller* MakeController() {
        auto* controller = Spawn<Controller>("GameModeController");
        controller->SetGameModeBlackboard(gameMode.key, keys, outcomeKey, win);
        controller->SetPhaseEvents(events);
        return controller;
    }
    RecordingSGMB* Listener(const std::string& name = "Listener") {
        auto* listener = Spawn<RecordingSGMB>(name);
        Frames(1);
        return listener;
    }
};

struct GameModeFixture : GameModeWorld, ::testing::Test {};

TEST_F(GameModeFixture, LateListenersAreReplayedThePassedPhasesEachAfterAConfigure) {
    struct Case {
        const char* moment;
        std::vector<boolCVK*> passed;
        GenericKey* outcome;
        Journal expected;
    };
    GameModeWorld* w = this;
    // Each bool is judged by itself. In the ending row injected to running are all false, and the
    // listener still gets ending and stopped without the earlier phases being implied. The running
    // row has four bools true and so gives four pairs, eight entries.
    const std::vector<Case> cases = {
        {"running",
         {w->keys.injected, w->keys.initialized, w->keys.greet, w->keys.running},
         nullptr,
         {"Configure", "Injected(true)", "Configure", "Initialize(true)", "Configure", "Greet(true)", "Configure",
          "Start(true)"}},
        {"ending", {w->keys.ending, w->keys.stopped}, nullptr, {"Configure", "Ending(true)", "Configure", "Stopped(true)"}},
        {"ended after a win", {w->keys.ended}, w->win, {"Configure", "End(true) win"}},
        {"ended after a loss", {w->keys.ended}, w->loss, {"Configure", "End(true) loss"}},
    };
    MakeController()->Initialize();
    for (const Case& c : cases) {
        // One controller and one board serve all the rows, so the bools of the row before must be
        // cleared or they would be replayed again. Listeners from earlier rows stay registered,
        // but no event is raised, so they do not disturb the result.
        for (boolCVK* key : {keys.injected, keys.initialized, keys.greet, keys.running, keys.stopped, keys.ending,
                             keys.ended})
            gameMode.Set(key, false);
        for (boolCVK* key : c.passed) gameMode.Set(key, true);
        Outcome(c.outcome);
        RecordingSGMB* late = Listener(c.moment);
        EXPECT_EQ(late->calls, c.expected) << c.moment;
    }
}

TEST_F(GameModeFixture, TheFullReplayOrderPutsEndingBeforeStoppedAndNeverReplaysContinueOrFinalize) {
    Passed({keys.injected, keys.initialized, keys.greet, keys.running, keys.stopped, keys.ending, keys.ended});
    Outcome(win);
    MakeController()->Initialize();
    // The Configure entries are filtered out, leaving only the order of the phases to compare.
    Journal order;
    for (const std::string& call : Listener()->calls)
        if (call != "Configure") order.push_back(call);
    // Seven true bools give seven callbacks. Continue and finalize are absent even though every
    // bool is set.
    EXPECT_EQ(order, (Journal{"Injected(true)", "Initialize(true)", "Greet(true)", "Start(true)", "Ending(true)",
                              "Stopped(true)", "End(true) win"}));
}

TEST_F(GameModeFixture, LiveEndSetsTheOutcomeOnEveryListenerBeforeItsEndCallback) {
    MakeController()->Initialize();
    RecordingSGMB* first = Listener("First");
    RecordingSGMB* second = Listener("Second");
    // The outcome must be on the board before the end event, because it is read during the
    // delivery. The second round shows it is read afresh each time: the same listeners report a
    // loss once the key has changed.
    Outcome(win);
    events.end->Raise();
    EXPECT_EQ(first->calls.back(), "End(false) win");
    EXPECT_EQ(second->calls.back(), "End(false) win");
    Outcome(loss);
    events.end->Raise();
    EXPECT_EQ(first->calls.back(), "End(false) loss");
}

TEST_F(GameModeFixture, LivePhasesReachListenersWithTheirLogLines) {
    MakeController()->Initialize();
    RecordingSGMB* listener = Listener();
    // Opened after the listener has registered, so the lines checked below come from the live
    // events.
    engine::LogCapture log;
    events.injected->Raise();
    events.initialize->Raise();
    events.greet->Raise();
    events.start->Raise();
    events.stop->Raise();
    events.continued->Raise();
    events.ending->Raise();
    events.finalize->Raise();
    // Eight events give ten entries: live delivery puts a Configure only before injected and
    // initialize, unlike the catch-up, which puts one before every phase.
    EXPECT_EQ(listener->calls,
              (Journal{"Configure", "Injected(false)", "Configure", "Initialize(false)", "Greet(false)", "Start(false)",
                       "Stopped(false)", "Continue", "Ending(false)", "Finalize(false)"}));
    EXPECT_TRUE(log.Contains("OnGameModeStart"));
    EXPECT_TRUE(log.Contains("OnGameModeStopped"));
    EXPECT_TRUE(log.Contains("OnGameModeContinue"));
    // Start was raised and end was not, so the listener still counts the game mode as running,
    // even after ending and finalize.
    EXPECT_TRUE(listener->IsGameModeRunning());
}

TEST_F(GameModeFixture, NoControllerIsLoggedAndTheListenerStays) {
    engine::LogCapture log;
    RecordingSGMB* listener = Listener();
    EXPECT_TRUE(log.Contains("There is no ZidazizGameModeBehaviourController in the scene!"));
    EXPECT_TRUE(Controller::IsRegistered(listener));
}

TEST_F(GameModeFixture, ValidDestroyIsSkippedAtApplicationQuit) {
    MakeController()->Initialize();
    Journal destroys;
    RecordingSGMB* destroyed = Listener("Destroyed");
    RecordingSGMB* quitting = Listener("Quitting");
    // The shared journal outlives both listeners, so it can show that only the one destroyed
    // before the quit ran its hook.
    destroyed->shared = quitting->shared = &destroys;
    engine::Object::Destroy(destroyed->sceneObject());
    Frames(1);
    engine::Application::Quit();
    EXPECT_EQ(destroys, (Journal{"Destroyed:ValidDestroy"}));
    // The quitting listener has left the set too, although its valid-destroy hook was not run.
    EXPECT_EQ(Controller::ListenerCount(), 0u);
}

// --- ready listeners

struct ReadyFixture : GameModeWorld, test_support::World, ::testing::Test {
    // The controller is ready before a test body starts and all bools are false, so objects
    // spawned there follow live events unless the test marks phases as passed.
    ReadyFixture() { MakeController()->Initialize(); }
};

TEST_F(ReadyFixture, RunningGameModeStateSGMBEntersAndExitsAtItsModes) {
    struct Case {
        GameModeEventType exit;
        bool exitedAtEnd;
    };
    // The first case exits at ended. In the second the end event does not match the exit mode, so
    // the state runs on and only the destroy at the bottom of the loop stops it.
    for (const Case c : {Case{GameModeEventType::GameModeEnded, true}, Case{GameModeEventType::GameModePrepare, false}}) {
        test_support::RecordingState* state = MakeState("Watched");
        auto* sgmb = Spawn<RunningGameModeStateSGMB>("StateSGMB");
        sgmb->SetState(state);
        sgmb->SetModes(GameModeEventType::GameModeGreet, c.exit);
        Frames(1);
        events.initialize->Raise();
        EXPECT_FALSE(state->IsRunning());
        EXPECT_EQ(state->initializations, 1) << "initialized with the global pool first";
        events.greet->Raise();
        EXPECT_TRUE(state->IsRunning());
        events.end->Raise();
        EXPECT_EQ(state->IsRunning(), !c.exitedAtEnd);
        // Besides testing the exit, this keeps the first round's listener from hearing the events
        // of the second.
        engine::Object::Destroy(sgmb->sceneObject());
        Frames(1);
        EXPECT_FALSE(state->IsRunning()) << "a valid destroy exits a running state";
    }
}

TEST_F(ReadyFixture, RunningGameModeMainBehaviourSGMBBeginsAtStartAndStopsWhenEnded) {
    StrippedActor* actor = MakeActor("Runner");
    auto* sgmb = Spawn<RunningGameModeMainBehaviourSGMB>("MainSGMB");
    // No modes are chosen here: initialize only readies the actor, start begins it and end stops
    // it.
    sgmb->SetMain(actor);
    Frames(1);
    events.initialize->Raise();
    EXPECT_TRUE(actor->IsInitialized());
    EXPECT_FALSE(actor->IsRunning());
    events.start->Raise();
    EXPECT_TRUE(actor->IsRunning());
    events.end->Raise();
    EXPECT_FALSE(actor->IsRunning());
}

TEST_F(ReadyFixture, SimplePhysicsObjectBehaviourPlaysByRelativeSpeedOnceRunning) {
    auto* playerObject = engine::SceneObject::Create("Audio");
    auto* source = playerObject->AddComponent<engine::AudioSource>();
    auto* player = playerObject->AddComponent<AudioPlayerState>();
    player->SetAudioSource(source);
    // With no cooldown, a silent hit below can only be due to the start rule or the speed, not to
    // the sound played before it.
    player->SetCooldown(0.0f);
    player->Clips().emplace_back(engine::AudioClip::Create("thud", 4410, 1, 44100));
    // The player is a state as well, so it is entered by hand here, without an actor.
    player->CheckoutEnter(nullptr);
    AudioPlayerStateCVK* playerKey = MakeKey<AudioPlayerStateCVK>("AudioPlayer");
    gameMode.Set(playerKey, engine::Ref<AudioPlayerState>(player));
    auto* body = Spawn<SimplePhysicsObjectBehaviour>("Crate");
    body->AudioPlayer().Key = playerKey;
    body->AudioPlayer().BlackboardKey = gameMode.key;
    Frames(1);
    // Calls the collision handler directly, without a physics step. Only the relative velocity is
    // filled in, and its length is the speed.
    auto hit = [body](float speed) {
        engine::Collision collision;
        collision.relativeVelocity = engine::Vector3(0.0f, speed, 0.0f);
        body->OnCollisionEnter(collision);
    };
    auto played = [source] { return source->calls().size(); };
    hit(7.0f);
    EXPECT_EQ(played(), 0u) << "not before start";
    events.start->Raise();
    hit(4.9f);
    // The hit made before start is dropped, not kept for later: the count is still zero after
    // start and one slow hit.
    EXPECT_EQ(played(), 0u);
    hit(7.0f);
    ASSERT_EQ(played(), 1u);
    // The volume is a tenth of the speed, so 7.0 gives 0.7. A speed of 4.9 was too slow to play at
    // all.
    EXPECT_FLOAT_EQ(source->calls().back().volumeScale, 0.7f);
    Frames(1);
    hit(12.0f);
    ASSERT_EQ(played(), 2u);
    // A speed of 12.0 would give 1.2, so the volume is capped at 1.0.
    EXPECT_FLOAT_EQ(source->calls().back().volumeScale, 1.0f);
}

TEST_F(ReadyFixture, AGameModeActorInARunningLevelInitializesAndBeginsInsideItsStart) {
    Passed({keys.injected, keys.initialized, keys.greet, keys.running});
    auto* object = engine::SceneObject::Create("LateActor");
    auto* actor = object->AddComponent<GameModeActor>();
    // The blackboard has to be in place before the frame, since the actor initializes and begins
    // inside it.
    actor->SetBlackboard(object->AddComponent<VariableBlackboard>());
    Frames(1);
    EXPECT_TRUE(actor->IsInitialized());
    EXPECT_TRUE(actor->IsRunning());
    // Ending stops the actor but keeps it registered; only Finish takes it out of the set.
    events.end->Raise();
    EXPECT_FALSE(actor->IsRunning());
    EXPECT_TRUE(Controller::IsRegistered(actor));
    actor->Finish();
    EXPECT_FALSE(Controller::IsRegistered(actor)) << "finishing leaves the set";
}

TEST_F(ReadyFixture, GameModeActorAndUnitFollowTheirModes) {
    auto* object = engine::SceneObject::Create("Actor");
    auto* actor = object->AddComponent<GameModeActor>();
    actor->SetBlackboard(object->AddComponent<VariableBlackboard>());
    // The three modes say when to initialize, when to begin and when to stop. The actor begins
    // later and stops later than the unit below, so the same events must move them at different
    // moments.
    actor->SetModes({GameModeEventType::GameModePrepare, GameModeEventType::GameModeStart,
                     GameModeEventType::GameModeFinalize});
    auto* unit = Spawn<GameModeUnit>("Unit");
    unit->SetModes({GameModeEventType::GameModePrepare, GameModeEventType::GameModeGreet,
                    GameModeEventType::GameModeEnded});
    Frames(1);
    events.initialize->Raise();
    events.greet->Raise();
    EXPECT_TRUE(unit->IsRunning()) << "the unit begins at greet";
    events.start->Raise();
    events.end->Raise();
    EXPECT_TRUE(actor->IsRunning()) << "the actor runs through ended";
    EXPECT_FALSE(unit->IsRunning());
    events.finalize->Raise();
    EXPECT_FALSE(actor->IsRunning());
    // Sets the bools without raising events, so the late unit is started purely by its catch-up.
    // Running is left false: greet is enough for a unit that begins at greet.
    Passed({keys.injected, keys.initialized, keys.greet});
    auto* late = Spawn<GameModeUnit>("LateUnit");
    late->SetModes({GameModeEventType::GameModePrepare, GameModeEventType::GameModeGreet,
                    GameModeEventType::GameModeEnded});
    Frames(1);
    EXPECT_TRUE(late->IsRunning()) << "a catch-up greet begins it too";
}

// Journals each phase with its flag, true for a catch-up and false for a live event. It records no
// Configure, so the journal holds phases alone.
class RecordingGameModeBehaviour : public GameModeBehaviour {
public:
    Journal calls;
    static void Describe(engine::TypeBuilder<RecordingGameModeBehaviour>& t) { t.Base<GameModeBehaviour>(); }

protected:
    void OnGameModeInjected(bool was) override { calls.push_back(test_support::Flag("Injected", was)); }
    void OnGameModeInitialize(bool was) override { calls.push_back(test_support::Flag("Initialize", was)); }
    void OnGameModeGreet(bool was) override { calls.push_back(test_support::Flag("Greet", was)); }
    void OnGameModeStart(bool was) override { calls.push_back(test_support::Flag("Start", was)); }
    void OnGameModeEnd(bool was) override { calls.push_back(test_support::Flag("End", was)); }
    void OnGameModeFinalize(bool was) override { calls.push_back(test_support::Flag("Finalize", was)); }
};

TEST_F(GameModeFixture, AGameModeBehaviourAfterTheEndIsReplayedWithoutStart) {
    // The type has to be registered before Spawn can create it by component type.
    engine::RegisterType<RecordingGameModeBehaviour>("RecordingGameModeBehaviour");
    // No listener controller is made in this test: the behaviour gets the board key and the events
    // itself. Running is left out, and that alone is why Start is missing from the replay.
    Passed({keys.injected, keys.initialized, keys.greet, keys.ended});
    auto* behaviour = Spawn<RecordingGameModeBehaviour>("Follower");
    behaviour->SetGameModeBlackboard(gameMode.key, keys);
    behaviour->SetPhaseEvents(events);
    Frames(1);
    EXPECT_EQ(behaviour->calls, (Journal{"Injected(true)", "Initialize(true)", "Greet(true)", "End(true)"}));
    events.finalize->Raise();
    events.stop->Raise();
    EXPECT_EQ(behaviour->calls.back(), "Finalize(false)") << "it does not hear stopped";
    engine::Object::DestroyImmediate(behaviour->sceneObject());
    // Nothing is checked after this. The raise must simply not reach the destroyed behaviour,
    // which it would if a subscription were left behind.
    events.finalize->Raise();
}

} // namespace
} // namespace kestrun
