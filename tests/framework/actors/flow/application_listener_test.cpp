// The application phases delivered to listeners: live, caught up late,
// through a delayed controller; the quit rule of the destroy hook.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "../flow_test_support.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/flow/application_listener_controller.h"
#include "framework/actors/flow/application_ready_listeners.h"
#include "framework/foundation/pools/scriptable_object_pool.h"

namespace kestrun {
namespace {

using test_support::Frames;
using test_support::GlobalBoard;
using test_support::Journal;
using test_support::MakeKey;
using test_support::RecordingSAB;
using test_support::Spawn;
using Controller = ZidazizApplicationBehaviourController;

// Drives application phases into recording listeners and checks the exact order of the callbacks
// each one journals. A test sets the phase bools on the global board, raises the phase events, or
// does both: events deliver a phase live, while the bools decide what a listener that registers
// afterwards is caught up on. Registration happens in the frame run by Listener, so the state of
// the board and of the controller before that frame selects the path. The listener set is reached
// through static controller functions, so it belongs to no single controller object.
struct ApplicationWorld {
    GlobalBoard main{"Main"};
    boolCVK* injected = MakeKey<boolCVK>("IsApplicationInjected");
    boolCVK* prepared = MakeKey<boolCVK>("IsApplicationPrepared");
    IScriptableObjectPoolCVK* soKey = MakeKey<IScriptableObjectPoolCVK>("SOPool");
    ISceneObjectPoolKeeperCVK* goKey = MakeKey<ISceneObjectPoolKeeperCVK>("GOPool");
    EventSignalContainer<>* injectedEvent = engine::DataAsset::Create<EventSignalContainer<>>();
    EventSignalContainer<>* firstTimeEvent = engine::DataAsset::Create<EventSignalContainer<>>();
    EventSignalContainer<>* preparedEvent = engine::DataAsset::Create<EventSignalContainer<>>();
    GeneralScriptableObjectPool* pool = Spawn<GeneralScriptableObjectPool>("Pool");

    ApplicationWorld() {
        test_support::RegisterFlowTestTypes();
        main.Set(soKey, engine::InterfaceRef<IScriptableObjectPool>(pool));
        main.Set(goKey, engine::InterfaceRef<ISceneObjectPoolKeeper>());
    }
    // Writes the bools only and raises no event, so a listener that is already registered hears
    // nothing from this call. A live delivery needs the matching Raise as well.
    void Phases(bool isInjected, bool isPrepared) {
        main.Set(injected, isInjected);
        main.Set(prepared, isPrepared);
    }
    // Wires the controller but leaves Initialize to the caller, because one test needs a
    // registering listener to trigger it.
    Controller* MakeController(BlackboardKey* mainKey) {
        auto* controller = Spawn<Controller>("Controller");
        controller->SetMainBlackboard(mainKey, injected, prepared);
        controller->SetPhaseEvents(injectedEvent, firstTimeEvent, preparedEvent);
        controller->SetPoolFields(soKey, goKey, main.key);
        return controller;
    }
    // The frame runs the listener's start, which registers it. By the time the pointer is
    // returned, calls already holds the catch-up, so tests that look only at later calls clear it
    // first.
    RecordingSAB* Listener(const std::string& name = "Listener") {
        auto* listener = Spawn<RecordingSAB>(name);
        Frames(1);
        return listener;
    }
};

struct ApplicationFixture : ApplicationWorld, ::testing::Test {};

TEST_F(ApplicationFixture, LateListenersAreCaughtUpInsideTheirStart) {
    struct Case {
        bool injected, prepared;
        Journal expected;
    };
    // Each passed phase brings its own Configure. With both bools true that makes two pairs, four
    // entries; with prepared false the replay ends after the injected pair.
    const Case cases[] = {
        {true, true, {"Configure", "Injected(true)", "Configure", "Prepare(true)"}},
        {true, false, {"Configure", "Injected(true)"}},
    };
    for (const Case& c : cases) {
        // The fixture has already built a world of its own before the loop. Each case resets the
        // engine and then uses only the local world made after the reset, so no listener or
        // controller carries over between cases.
        engine::ResetEngineState();
        ApplicationWorld world;
        world.Phases(c.injected, c.prepared);
        world.MakeController(world.main.key)->Initialize();
        RecordingSAB* late = world.Listener();
        EXPECT_EQ(late->calls, c.expected);
        EXPECT_EQ(late->SOPool(), world.pool) << "pools are present in the callbacks";
    }
}

TEST_F(ApplicationFixture, LivePhasesConfigureEveryListenerFirstAndFirstTimeRunIsNeverReplayed) {
    Phases(true, false);
    MakeController(main.key)->Initialize();
    RecordingSAB* listener = Listener();
    listener->calls.clear();
    // The controller is given bools for injected and prepared but none for the first-time run.
    // Nothing on the board records that it happened, which is why the later listener below is not
    // told of it.
    firstTimeEvent->Raise();
    // The bool goes up before the event, as the later listener is caught up from it. The callback
    // flag tells the two paths apart: Prepare(false) is the live delivery, Prepare(true) the
    // catch-up.
    main.Set(prepared, true);
    preparedEvent->Raise();
    EXPECT_EQ(listener->calls, (Journal{"Configure", "FirstTimeRun", "Configure", "Prepare(false)"}));
    RecordingSAB* later = Listener("Later");
    EXPECT_EQ(later->calls, (Journal{"Configure", "Injected(true)", "Configure", "Prepare(true)"}));
}

TEST_F(ApplicationFixture, ADelayedControllerReplaysToTheWholeSetWhenInjectedArrives) {
    for (const bool boardAtStart : {false, true}) {
        engine::ResetEngineState();
        ApplicationWorld world;
        BlackboardKey* mainKey = world.main.key;
        // Two ways to be delayed are covered: in the first pass the board cannot be found under
        // its key, in the second it is there but injected is still false.
        if (!boardAtStart) GlobalBlackboardKeeper::Remove(mainKey);
        world.Phases(false, false);
        Controller* controller = world.MakeController(mainKey);
        controller->Initialize();
        EXPECT_TRUE(controller->IsDelayedInitialize());
        RecordingSAB* early = world.Listener();
        EXPECT_TRUE(early->calls.empty()) << "a delayed controller calls nobody at registration";
        // In the pass that never removed the board this adds the same board under the same key
        // again, and the rest of the test must come out the same.
        GlobalBlackboardKeeper::Add(mainKey, world.main.board);
        world.Phases(true, false);
        world.injectedEvent->Raise();
        EXPECT_TRUE(controller->IsReady());
        // The catch-up configures, then its injected delivery configures again.
        const Journal replay{"Configure", "Configure", "Injected(true)"};
        EXPECT_EQ(early->calls, replay);
        early->calls.clear();
        world.injectedEvent->Raise();
        EXPECT_EQ(early->calls, replay) << "it stays delayed and replays again";
    }
}

TEST_F(ApplicationFixture, RegisteringTwiceOrUnregisteringAStrangerChangesNothing) {
    Phases(true, true);
    MakeController(main.key)->Initialize();
    RecordingSAB* listener = Listener();
    listener->calls.clear();
    Controller::Register(listener);
    EXPECT_TRUE(listener->calls.empty());
    // Built directly rather than spawned, and no frame runs for it, so it never registers.
    // Removing it must leave the one real listener in the set.
    RecordingSAB stranger;
    Controller::Unregister(&stranger);
    EXPECT_EQ(Controller::ListenerCount(), 1u);
}

TEST_F(ApplicationFixture, WithoutAControllerTheListenerWaitsInTheSet) {
    Phases(true, true);
    engine::LogCapture log;
    RecordingSAB* listener = Listener();
    EXPECT_TRUE(log.Contains("There is no ZidazizApplicationBehaviourController in the scene!"));
    EXPECT_TRUE(Controller::IsRegistered(listener));
    MakeController(main.key)->Initialize();
    // The first Configure stands alone, ahead of the replay; the two pairs after it are injected
    // and prepared, both of which had passed before the controller existed.
    EXPECT_EQ(listener->calls, (Journal{"Configure", "Configure", "Injected(true)", "Configure", "Prepare(true)"}));
}

TEST_F(ApplicationFixture, ARegisteringListenerFindsAndInitializesTheSceneController) {
    Phases(true, false);
    Controller* controller = MakeController(main.key);
    // Nobody has called Initialize, so the frame in here has to do it. If the listener were caught
    // up by both the initialization and its own registration, Injected(true) would appear twice.
    RecordingSAB* listener = Listener();
    EXPECT_TRUE(controller->IsInitialized());
    EXPECT_EQ(listener->calls, (Journal{"Configure", "Configure", "Injected(true)"}))
        << "replayed once, by the initialization it caused";
}

TEST_F(ApplicationFixture, OnValidDestroyRunsWhileTheApplicationRunsButNotAtQuit) {
    Phases(true, true);
    MakeController(main.key)->Initialize();
    Journal destroys;
    RecordingSAB* destroyed = Listener("Destroyed");
    RecordingSAB* quitting = Listener("Quitting");
    // Both listeners write to a journal owned by the test, so the entries can still be read once
    // the listeners are gone. Entries carry the listener's name to tell the two apart.
    destroyed->shared = quitting->shared = &destroys;
    engine::Object::Destroy(destroyed->sceneObject());
    Frames(1);
    EXPECT_FALSE(Controller::IsRegistered(destroyed));
    engine::Application::Quit();
    // Quitting still takes the listener out of the set; only the valid-destroy hook is skipped.
    EXPECT_FALSE(Controller::IsRegistered(quitting));
    EXPECT_EQ(destroys, (Journal{"Destroyed:ValidDestroy"}));
}

TEST_F(ApplicationFixture, RunningMainBehaviourSABBeginsItsMainOnPrepare) {
    Phases(true, false);
    MakeController(main.key)->Initialize();
    auto* actor = Spawn<StrippedActor>("Runner");
    actor->SetBlackboard(actor->sceneObject()->AddComponent<VariableBlackboard>());
    auto* sab = Spawn<RunningMainBehaviourSAB>("Sab");
    sab->SetMain(actor);
    Frames(1);
    // Injected has passed and prepared has not, so the catch-up in the frame above must leave the
    // actor idle.
    EXPECT_FALSE(actor->IsRunning());
    main.Set(prepared, true);
    // One prepare delivery has to initialize the actor and then begin it, since nothing else in
    // the test initializes it.
    preparedEvent->Raise();
    EXPECT_TRUE(actor->IsInitialized());
    EXPECT_TRUE(actor->IsRunning());
    engine::Object::Destroy(sab->sceneObject());
    Frames(1);
    EXPECT_FALSE(actor->IsRunning()) << "a valid destroy stops the main";
}

} // namespace
} // namespace kestrun
