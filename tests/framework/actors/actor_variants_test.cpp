// The actor kinds whose begin and stop run through a machine or over frames.

#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "framework/actors/fsm_actor.h"
#include "framework/actors/runnable_actor.h"
#include "framework/foundation/static_updater.h"
#include "machine_test_support.h"

namespace kestrun {
namespace {

using test_support::JournalActorState;
using test_support::RecordingState;

// The machine tests' own pool stands in for the global one.
class EagerFSMActor : public FSMActor {
public:
    // SOPool() hands this pointer out as it stands, so it is null until someone assigns it. The
    // fixture does so right after AddComponent, before a test initializes the actor.
    IScriptableObjectPool* pool = nullptr;
    IScriptableObjectPool* SOPool() const override { return pool; }
    // The answer of OnEvaluateBegin. Setting it lets the actor's own Update start the way out of
    // Inactive, with no call to Begin.
    bool wantsBegin = false;
    int toBeginning = 0;
    static void Describe(engine::TypeBuilder<EagerFSMActor>& t) { t.Base<FSMActor>(); }

protected:
    bool OnEvaluateBegin() override { return wantsBegin; }
    void OnTransitionToBeginning(IMainBehaviour*, IActorState*, IActorState*) override { ++toBeginning; }
};

// MachineWorld has to stay a base class: bases are built before members, and the initializers
// below already call its state makers.
struct FSMFixture : test_support::MachineWorld, ::testing::Test {
    // Stays null through the member initializers; the constructor body fills it, once the type is
    // registered.
    EagerFSMActor* fsm = nullptr;
    RecordingState* running = MakeState("Run");
    JournalActorState* initialize = State("Init");
    JournalActorState* inactive = State("Inactive");
    JournalActorState* beginning = State("Beginning");
    JournalActorState* active = State("Active");
    JournalActorState* stopping = State("Stopping");

    FSMFixture() {
        // Registration comes before AddComponent of the same type. The test framework builds a new
        // fixture for each test, so this line runs again each time with the same name.
        engine::RegisterType<EagerFSMActor>("EagerFSMActor");
        fsm = engine::SceneObject::Create("Robot")->AddComponent<EagerFSMActor>();
        fsm->pool = pool;
        // Each slot gets an asset of its own, so comparing RealReference() with these pointers
        // tells exactly which slot the machine is in.
        fsm->initializeState().SetStateAsset(initialize);
        fsm->inactiveState().SetStateAsset(inactive);
        fsm->beginningState().SetStateAsset(beginning);
        fsm->activeState().SetStateAsset(active);
        fsm->stoppingState().SetStateAsset(stopping);
        fsm->runningStates().push_back(test_support::MonoField(running));
    }
    IActorState* Current() { return fsm->RootStateMachine().CurrentState(); }
    // The current state must derive from ActorState, because Finish is called straight on the
    // result of the cast. The tests follow this with an Update before they expect the next state.
    void FinishCurrent() { dynamic_cast<ActorState*>(Current())->Finish(); }
};

TEST_F(FSMFixture, RunningStatesWaitForTheActiveStateAndLeaveAtInactive) {
    fsm->InitializeIfNot();
    EXPECT_EQ(Current()->RealReference(), initialize);
    FinishCurrent();
    fsm->Update();
    EXPECT_EQ(Current()->RealReference(), inactive);

    // Begin moves the machine to Beginning at once, without an Update, and IsRunning turns true
    // with it. The running state still waits for Active, which takes a finished Beginning state
    // and one Update.
    fsm->Begin();
    EXPECT_TRUE(fsm->IsRunning());
    EXPECT_EQ(Current()->RealReference(), beginning);
    EXPECT_FALSE(running->IsRunning()) << "not before the active state";
    FinishCurrent();
    fsm->Update();
    EXPECT_EQ(Current()->RealReference(), active);
    EXPECT_TRUE(running->IsRunning());

    // IsRunning drops at once, while the running state goes on until the current state is finished
    // and an Update brings the machine to Inactive.
    fsm->Stop();
    EXPECT_FALSE(fsm->IsRunning());
    EXPECT_TRUE(running->IsRunning()) << "until the inactive state";
    FinishCurrent();
    fsm->Update();
    EXPECT_EQ(Current()->RealReference(), inactive);
    EXPECT_FALSE(running->IsRunning());
    // Stop leaves the root machine in Inactive; Finish is what ends the machine itself.
    fsm->Finish();
    EXPECT_FALSE(fsm->RootStateMachine().IsRunning());
}

TEST_F(FSMFixture, EvaluatesWhileNotRunningSoACallbackBeginLeavesInactive) {
    fsm->InitializeIfNot();
    FinishCurrent();
    fsm->Update();
    fsm->wantsBegin = true;
    // One Update both asks OnEvaluateBegin and makes the transition. IsRunning stays false below
    // because Begin was never called; only the machine moved.
    fsm->Update();
    EXPECT_EQ(Current()->RealReference(), beginning);
    EXPECT_EQ(fsm->toBeginning, 1);
    EXPECT_FALSE(fsm->IsRunning());
}

TEST_F(FSMFixture, AnEmptyInitializeSlotIsLoggedAndTheMachineStaysIdle) {
    // The fixture's constructor has already filled this slot, so it is overwritten with a default
    // field before initialization.
    fsm->initializeState() = StateField();
    // The capture has to exist before InitializeIfNot, which writes the message. The text ends in
    // the scene object's name, Robot.
    engine::LogCapture log;
    fsm->InitializeIfNot();
    EXPECT_TRUE(log.Contains("Initial Actor State is null Robot"));
    EXPECT_FALSE(fsm->RootStateMachine().IsRunning());
}

// Supplies only the pool. There is no OnEvaluateBegin override here: the way out of Inactive is
// decided by the transitions passed to SetTransitions.
class PooledAutoFSM : public AutoFSMActor {
public:
    IScriptableObjectPool* pool = nullptr;
    IScriptableObjectPool* SOPool() const override { return pool; }
    static void Describe(engine::TypeBuilder<PooledAutoFSM>& t) { t.Base<AutoFSMActor>(); }
};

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
    // The first argument drives Inactive to Beginning, as the end of this test shows with flag 2.
    // Flag 3 is not raised here.
    fsm->SetTransitions(world.Flag(2), world.Flag(3));
    fsm->InitializeIfNot();
    dynamic_cast<ActorState*>(fsm->RootStateMachine().CurrentState())->Finish();
    fsm->Update();
    EXPECT_EQ(fsm->RootStateMachine().CurrentState()->RealReference(), inactive);
    // Raised only after the check for Inactive, so the move to Beginning can be put down to this
    // flag and the Update after it.
    test_support::Flags()[2] = true;
    fsm->Update();
    EXPECT_EQ(fsm->RootStateMachine().CurrentState()->RealReference(), beginning);
}

class SlowRunnable : public RunnableActor {
public:
    // How many calls BeginningUpdate needs before it reports done; set it before Begin.
    int beginFrames = 1;
    static void Describe(engine::TypeBuilder<SlowRunnable>& t) { t.Base<RunnableActor>(); }

protected:
    // Counts down first, then compares. With 2, the first call leaves 1 and is not done, the
    // second leaves 0 and is. With the default 1, the first call is enough.
    void BeginningUpdate(bool& done) override { done = --beginFrames <= 0; }
};

// Runs one update of the shared updater by hand. The test below never updates the actor itself, so
// its begin and stop advance only through this call.
void GlobalFrame() { static_cast<engine::Component*>(StaticUpdater::Instance())->Update(); }

TEST(RunnableActorTest, MisuseTextsAndBeginOverFrames) {
    engine::RegisterType<SlowRunnable>("SlowRunnable");
    auto* actor = engine::SceneObject::Create("Crane")->AddComponent<SlowRunnable>();
    actor->beginFrames = 2;
    StaticUpdater::Instance(); // made before the capture: it announces itself
    engine::LogCapture log;
    // Both calls come before InitializeIfNot and give the first two messages; neither changes what
    // follows.
    actor->Begin();
    actor->Stop();
    actor->InitializeIfNot();
    // The first Begin starts silently and the second is refused as already starting. Stop is then
    // refused as not running, since IsRunning stays false until the begin is done.
    actor->Begin();
    actor->Begin();
    actor->Stop();
    EXPECT_TRUE(actor->IsBeginning());
    GlobalFrame();
    EXPECT_FALSE(actor->IsRunning());
    GlobalFrame();
    EXPECT_TRUE(actor->IsRunning());
    EXPECT_FALSE(actor->IsBeginning());
    // Begin is refused as already running, then Stop starts the stopping. The next Begin still
    // gets the running message, because IsRunning holds until a frame ends the stop, and the
    // second Stop is refused as already stopping.
    actor->Begin();
    actor->Stop();
    actor->Begin();
    actor->Stop();
    GlobalFrame();
    EXPECT_FALSE(actor->IsRunning());
    // The whole list is compared, so an extra, lacking or reordered message fails too. The
    // object's name follows each text with no space between.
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

} // namespace
} // namespace kestrun
