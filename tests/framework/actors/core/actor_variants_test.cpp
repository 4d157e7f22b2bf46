// The actor kinds whose begin and stop run through a machine or over frames.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "framework/actors/core/mains/fsm_actor.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/actors/core/mains/runnable_actor.h"
#include "framework/actors/core/mains/zidaziz_actor.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/pools/scene_object_pool.h"
#include "framework/foundation/services/static_updater.h"
#include "../machine_test_support.h"

namespace kestrun {
namespace {

using test_support::JournalActorState;
using test_support::Calls;
using test_support::RecordingState;

// The machine tests' own pool stands in for the global one.
class EagerFSMActor : public FSMActor {
public:
    // SOPool() hands out whatever this holds, so it stays null until the fixture assigns it. The
    // fixture does so right after AddComponent and before InitializeIfNot().
    IScriptableObjectPool* pool = nullptr;
    IScriptableObjectPool* SOPool() const override { return pool; }
    // The answer OnEvaluateBegin() gives. Raising it lets the next Update() take the machine from
    // inactive to beginning without a call to Begin().
    bool wantsBegin = false;
    // Counts the calls of OnTransitionToBeginning(), so a test can tell one transition from a
    // repeated one.
    int toBeginning = 0;
    static void Describe(engine::TypeBuilder<EagerFSMActor>& t) { t.Base<FSMActor>(); }

protected:
    bool OnEvaluateBegin() override { return wantsBegin; }
    void OnTransitionToBeginning(IMainBehaviour*, IActorState*, IActorState*) override { ++toBeginning; }
};

// The asset pointers are made in member initialisers, which works because MachineWorld is a base
// and is therefore complete before the first member. The constructor body then needs both the pool
// and these assets.
struct FSMFixture : test_support::MachineWorld, ::testing::Test {
    EagerFSMActor* fsm = nullptr;
    RecordingState* running = MakeState("Run");
    JournalActorState* initialize = State("Init");
    JournalActorState* inactive = State("Inactive");
    JournalActorState* beginning = State("Beginning");
    JournalActorState* active = State("Active");
    JournalActorState* stopping = State("Stopping");

    FSMFixture() {
        engine::RegisterType<EagerFSMActor>("EagerFSMActor");
        fsm = engine::SceneObject::Create("Robot")->AddComponent<EagerFSMActor>();
        fsm->pool = pool;
        // Each of the five slots gets its own asset, so comparing Current()->RealReference() with
        // these pointers tells exactly which phase the machine is in. The slots are filled before
        // the tests call InitializeIfNot(), which already enters the first one.
        fsm->initializeState().SetStateAsset(initialize);
        fsm->inactiveState().SetStateAsset(inactive);
        fsm->beginningState().SetStateAsset(beginning);
        fsm->activeState().SetStateAsset(active);
        fsm->stoppingState().SetStateAsset(stopping);
        // The running state is a component, not an asset, and goes into a list beside the five
        // phases. That is why it can stay running while the machine moves from the active to the
        // stopping phase.
        fsm->runningStates().push_back(test_support::MonoField(running));
    }
    IActorState* Current() { return fsm->RootStateMachine().CurrentState(); }
    // Needs a machine that has a current state, and one that derives from ActorState, because the
    // cast result is used directly. The tests call Update() after it before they look at Current()
    // again.
    void FinishCurrent() { dynamic_cast<ActorState*>(Current())->Finish(); }
};

// Walks the full round: Init, Inactive, Beginning, Active, Stopping and back to Inactive. The
// phases that end through a finished state need FinishCurrent() plus Update(), while Begin() takes
// effect without a frame.
TEST_F(FSMFixture, RunningStatesWaitForTheActiveStateAndLeaveAtInactive) {
    fsm->InitializeIfNot();
    EXPECT_EQ(Current()->RealReference(), initialize);
    FinishCurrent();
    fsm->Update();
    EXPECT_EQ(Current()->RealReference(), inactive);

    fsm->Begin();
    // IsRunning() turns true as soon as Begin() is called, although the machine is just in the
    // beginning phase. It therefore does not tell whether the running states have been entered.
    EXPECT_TRUE(fsm->IsRunning());
    EXPECT_EQ(Current()->RealReference(), beginning);
    EXPECT_FALSE(running->IsRunning()) << "not before the active state";
    FinishCurrent();
    fsm->Update();
    EXPECT_EQ(Current()->RealReference(), active);
    EXPECT_TRUE(running->IsRunning());

    fsm->Stop();
    // The flag drops at once, but the stopping state still has to finish. Code that needs the
    // running states to be gone has to wait for the inactive phase, not for this flag.
    EXPECT_FALSE(fsm->IsRunning());
    EXPECT_TRUE(running->IsRunning()) << "until the inactive state";
    FinishCurrent();
    fsm->Update();
    EXPECT_EQ(Current()->RealReference(), inactive);
    EXPECT_FALSE(running->IsRunning());
    // Stop() leaves the machine alive and resting in the inactive state. Finish() is what ends the
    // machine itself.
    fsm->Finish();
    EXPECT_FALSE(fsm->RootStateMachine().IsRunning());
}

// OnEvaluateBegin() is asked during Update() while the actor is inactive. Begin() is not called in
// this test, so what moves the machine is the callback alone.
TEST_F(FSMFixture, EvaluatesWhileNotRunningSoACallbackBeginLeavesInactive) {
    fsm->InitializeIfNot();
    FinishCurrent();
    fsm->Update();
    fsm->wantsBegin = true;
    fsm->Update();
    EXPECT_EQ(Current()->RealReference(), beginning);
    EXPECT_EQ(fsm->toBeginning, 1);
    // Reaching the beginning state through the callback does not raise the running flag, unlike
    // the Begin() call in the test above, where the flag is true in the same phase.
    EXPECT_FALSE(fsm->IsRunning());
}

TEST_F(FSMFixture, AnEmptyInitializeSlotIsLoggedAndTheMachineStaysIdle) {
    // Overwrites the slot the fixture has filled with a default one, while the other four keep
    // their assets. The missing first state alone is enough to keep the machine from starting, and
    // the logged text ends with the object's name.
    fsm->initializeState() = StateField();
    engine::LogCapture log;
    fsm->InitializeIfNot();
    EXPECT_TRUE(log.Contains("Initial Actor State is null Robot"));
    EXPECT_FALSE(fsm->RootStateMachine().IsRunning());
}

class PooledAutoFSM : public AutoFSMActor {
public:
    IScriptableObjectPool* pool = nullptr;
    IScriptableObjectPool* SOPool() const override { return pool; }
    static void Describe(engine::TypeBuilder<PooledAutoFSM>& t) { t.Base<AutoFSMActor>(); }
};

// Here no callback is overridden: the step out of inactive comes from the first asset given to
// SetTransitions(). The actor rests in inactive after the first Update() and moves on in the
// Update() after Flags()[2] is raised.
TEST(AutoFSMActorTest, TransitionAssetsDriveInactiveToBeginning) {
    test_support::MachineWorld world;
    engine::RegisterType<PooledAutoFSM>("PooledAutoFSM");
    auto* fsm = engine::SceneObject::Create("Auto")->AddComponent<PooledAutoFSM>();
    fsm->pool = world.pool;
    auto* inactive = world.State("Inactive");
    auto* beginning = world.State("Beginning");
    auto* initialize = world.State("Init");
    fsm->initializeState().SetStateAsset(initialize);
    fsm->inactiveState().SetStateAsset(inactive);
    fsm->beginningState().SetStateAsset(beginning);
    fsm->activeState().SetStateAsset(world.State("Active"));
    fsm->stoppingState().SetStateAsset(world.State("Stopping"));
    fsm->SetTransitions(world.Flag(2), world.Flag(3));
    fsm->InitializeIfNot();
    dynamic_cast<ActorState*>(fsm->RootStateMachine().CurrentState())->Finish();
    fsm->Update();
    EXPECT_EQ(fsm->RootStateMachine().CurrentState()->RealReference(), inactive);
    test_support::Flags()[2] = true;
    fsm->Update();
    EXPECT_EQ(fsm->RootStateMachine().CurrentState()->RealReference(), beginning);
}

class SlowRunnable : public RunnableActor {
public:
    // How many calls of BeginningUpdate() the beginning takes. It is used up by counting down, so
    // it has to be set before Begin().
    int beginFrames = 1;
    static void Describe(engine::TypeBuilder<SlowRunnable>& t) { t.Base<RunnableActor>(); }

protected:
    // Decrements first, then compares. With beginFrames at 2 the first call leaves 1 and is not
    // done, the second leaves 0 and is done; with the default of 1 the first call is already done.
    void BeginningUpdate(bool& done) override { done = --beginFrames <= 0; }
};

// Plays one frame by hand. The runnable actor's progress hangs on the shared updater, so the test
// advances it here and has no need to call Update() on the actor.
void GlobalFrame() { static_cast<engine::Component*>(StaticUpdater::Instance())->Update(); }

TEST(RunnableActorTest, MisuseTextsAndBeginOverFrames) {
    engine::RegisterType<SlowRunnable>("SlowRunnable");
    auto* actor = engine::SceneObject::Create("Crane")->AddComponent<SlowRunnable>();
    // Two frames leave a gap in which the actor is beginning but not yet running, which the misuse
    // calls below rely on.
    actor->beginFrames = 2;
    StaticUpdater::Instance(); // made before the capture: it announces itself
    engine::LogCapture log;
    // Before InitializeIfNot() both calls are refused with a log entry and leave nothing behind,
    // so the Begin() after it starts normally.
    actor->Begin();
    actor->Stop();
    actor->InitializeIfNot();
    actor->Begin();
    // The beginning is under way, so this one is refused as already starting. The Stop() that
    // follows is refused as not running, since the running flag is still down, and it does not
    // cancel the beginning.
    actor->Begin();
    actor->Stop();
    EXPECT_TRUE(actor->IsBeginning());
    GlobalFrame();
    EXPECT_FALSE(actor->IsRunning());
    GlobalFrame();
    EXPECT_TRUE(actor->IsRunning());
    EXPECT_FALSE(actor->IsBeginning());
    actor->Begin();
    // Starts a stop that needs a frame to complete. Until then the actor still counts as running,
    // so the next Begin() is refused as already running and the next Stop() as already stopping.
    actor->Stop();
    actor->Begin();
    actor->Stop();
    GlobalFrame();
    EXPECT_FALSE(actor->IsRunning());
    // Compares the whole log in order, so an extra message fails the test as much as a missing
    // one. The seven texts match the refused calls one by one: two before initialisation, two
    // while beginning, one while running, two while stopping.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "Tried starting without initialization, NOT ALLOWED!Crane",
                               "Tried stopping without initialization, NOT ALLOWED!Crane",
                               "Object is already starting! Ignoring commandCrane",
                               "Object already IS NOT running! Ignoring commandCrane",
                               "Object already IS running! Ignoring commandCrane",
                               "Object already IS running! Ignoring commandCrane",
                               "Object already IS stopping! Ignoring commandCrane",
                           }));
}

// The four recording states write to one journal, which makes the order between different states
// testable. The stopping state is made here but put in no slot, so each test decides how stopping
// goes.
struct ZidazizFixture : test_support::World, ::testing::Test {
    Calls journal;
    ZidazizActor* actor = engine::SceneObject::Create("Bee")->AddComponent<ZidazizActor>();
    RecordingState* initialize = MakeState("Init", &journal);
    RecordingState* runningSlot = MakeState("RunSlot", &journal);
    RecordingState* runningList = MakeState("RunList", &journal);
    RecordingState* stopping = MakeState("Stopping", &journal);

    ZidazizFixture() {
        actor->initializeState().SetMonoState(initialize);
        // An empty slot set up this way finishes at once, so BeginIfNot() has the actor running by
        // the time it returns and no frame is needed.
        actor->beginningState().SetEmpty(true, "Begin");
        actor->runningState().SetMonoState(runningSlot);
        actor->runningStates().push_back(test_support::MonoField(runningList));
    }
    // Gives the position of the first matching entry, so a smaller result means an earlier event.
    // An entry that is absent gives journal.size(), which is past the position of any present one.
    long At(const std::string& entry) const {
        return std::find(journal.begin(), journal.end(), entry) - journal.begin();
    }
};

TEST_F(ZidazizFixture, ImmediateBeginningRunsTheSlotBeforeTheRunningStatesAndKeepsInitialize) {
    actor->InitializeIfNot();
    EXPECT_TRUE(initialize->IsRunning());
    actor->BeginIfNot();
    EXPECT_TRUE(actor->IsRunning());
    EXPECT_LT(At("RunSlot:AnyEnter"), At("RunList:AnyEnter"));
    EXPECT_TRUE(initialize->IsRunning()) << "until the first stop";
    // The slot is filled while the actor is already running, which is early enough: StopIfNot()
    // enters the state found there.
    actor->stoppingState().SetMonoState(stopping);
    actor->SetStopOptions(true, true);
    actor->StopIfNot();
    // Initialize and the running slot have both exited although the stopping state has not
    // finished. Stopping overlaps with neither of them.
    EXPECT_FALSE(initialize->IsRunning());
    EXPECT_FALSE(runningSlot->IsRunning());
    EXPECT_TRUE(stopping->IsRunning()) << "finishes later";
    stopping->FinishIfNot();
    EXPECT_FALSE(stopping->IsRunning());
    EXPECT_TRUE(actor->sceneObject()->activeSelf()) << "a later finish does not deactivate";
}

TEST_F(ZidazizFixture, StoppingThatFinishesAtOnceDeactivatesBeforeTheRunningStatesExit) {
    // A stopping slot that finishes at once puts the whole stop inside the StopIfNot() call, the
    // opposite of the recording state used in the test above.
    actor->stoppingState().SetEmpty(true, "Stop");
    actor->SetStopOptions(false, true);
    // Starts as true so that the test passes only if the callback has run and has seen the object
    // already inactive.
    bool activeWhenExited = true;
    actor->SubscribeOnActorStopped([&](IActor*) { activeWhenExited = actor->sceneObject()->activeSelf(); });
    actor->InitializeIfNot();
    actor->BeginIfNot();
    actor->StopIfNot();
    EXPECT_FALSE(activeWhenExited);
    EXPECT_FALSE(actor->IsRunning());
}

TEST(ZidazizActorPool, AStoppingStateThatFinishesLaterReturnsThePooledActorWithoutDeactivatingIt) {
    engine::RegisterType<RecordingState>("RecordingState");
    engine::SceneObject* templ = engine::SceneObject::CreateTemplate("Bee");
    auto* member = templ->AddComponent<GOPoolMember>();
    member->Configure(false, true, false, true);
    auto* prototype = templ->AddComponent<ZidazizActor>();
    // The actor is linked to the pool member on the template, before the pool makes its copy. The
    // copy's stop can then find its way back to the pool.
    prototype->SetPoolMember(member);
    prototype->beginningState().SetEmpty(true, "Begin");
    // The state sits on the template itself, so the slot refers to a component that is copied
    // along with the actor. The assertion after Retrieve() checks that the copy's slot follows to
    // the copied component.
    prototype->stoppingState().SetMonoState(templ->AddComponent<RecordingState>());
    prototype->SetStopOptions(true, true);
    SceneObjectPool pool;
    pool.Initialize(engine::SceneObject::Create("Pool")->transform(), templ, {}, 0);
    engine::SceneObject* bee = pool.Retrieve();
    auto* actor = bee->GetComponent<ZidazizActor>();
    auto* stopping = bee->GetComponent<RecordingState>();
    ASSERT_EQ(actor->stoppingState().State(), static_cast<IActorState*>(stopping)) << "the copy's slot, not the template's";
    actor->BeginIfNot();
    actor->StopIfNot();
    EXPECT_TRUE(pool.IsActiveInPool(bee)) << "still stopping";
    // Finishing the state, not the StopIfNot() call, is what gives the actor back: the pool counts
    // it as active before this line and holds one inactive object after it.
    stopping->FinishIfNot();
    EXPECT_FALSE(pool.IsActiveInPool(bee));
    EXPECT_EQ(pool.InactiveCount(), 1);
    EXPECT_TRUE(bee->activeSelf()) << "the later road returns it but does not deactivate it";
}

// Notes whether its main ran when it entered and exited.
class RunningProbe : public MonoStateComponent {
public:
    // Both flags start with the opposite of the value the test expects, so a probe that is never
    // entered or exited fails the test.
    bool runningAtEnter = true;
    bool runningAtExit = false;
    static void Describe(engine::TypeBuilder<RunningProbe>& t) { t.Base<MonoStateComponent>(); }

protected:
    // Asks the main from inside the entry, the one moment at which the order of entering states
    // and raising the flag can be seen. After Begin() returns both have happened.
    void OnAnyMainEnter() override { runningAtEnter = Main()->IsRunning(); }
    void OnAnyMainExit() override { runningAtExit = Main()->IsRunning(); }
};

TEST(StrippedActorTest, RunningStatesSeeTheActorNotRunningWhileEntered) {
    engine::RegisterType<RunningProbe>("RunningProbe");
    test_support::World world;
    StrippedActor* actor = world.MakeActor("Crate");
    auto* probe = engine::SceneObject::Create("Lid")->AddComponent<RunningProbe>();
    actor->runningStates().push_back(test_support::MonoField(probe));
    actor->InitializeIfNot();
    // A running state that asks its main during entry gets false here, so such a state must not
    // take that answer as a sign that the actor has been stopped.
    actor->Begin();
    EXPECT_TRUE(probe->IsRunning());
    EXPECT_FALSE(probe->runningAtEnter) << "states first, then running";
    EXPECT_TRUE(actor->IsRunning());
    actor->Stop();
    EXPECT_TRUE(probe->runningAtExit) << "states exited first, then not running";
    EXPECT_FALSE(actor->IsRunning());
}

TEST(MonoActorTest, BeginAndStopAreImmediateAndUnguarded) {
    test_support::World world;
    auto* actor = engine::SceneObject::Create("Lamp")->AddComponent<MonoActor>();
    RecordingState* state = world.MakeState("Glow");
    actor->runningStates().push_back(test_support::MonoField(state));
    std::vector<std::string> events;
    actor->onBegin.AddListener([&events] { events.push_back("begin"); });
    actor->onStop.AddListener([&events] { events.push_back("stop"); });
    actor->InitializeIfNot();
    actor->Begin();
    EXPECT_TRUE(state->IsRunning());
    // Opened after the first Begin(), so the one error counted below belongs to the second.
    engine::LogCapture log;
    actor->Begin();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "a second Begin enters the running states again";
    // With these options a stop that completes at once also turns the scene object off, as the
    // last activeSelf() check shows.
    actor->SetStopOptions(false, true);
    actor->Stop();
    EXPECT_FALSE(state->IsRunning());
    EXPECT_FALSE(actor->sceneObject()->activeSelf());
    // The second Begin() raises its event again in spite of the logged error, so listeners must
    // cope with two begins before one stop.
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "begin", "stop"}));
}

} // namespace
} // namespace kestrun
