// The machine component: its countdown, parallel states and initialization.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "framework/actors/core/machines/state_machine_component.h"
#include "../machine_test_support.h"

namespace kestrun {
namespace {

using test_support::Calls;
using test_support::MachineJournal;
using test_support::JournalActorState;
using test_support::RecordingState;
using test_support::FrameActor;

// The tests drive a StateMachineComponent that records the frame number of each evaluation and can
// add one binding to the machine's data while it is being initialized. ComponentFixture pairs it
// with a FrameActor, whose onUpdate event steps the component once it has been entered with that
// actor. A test sets the binding and the parallel states first, then calls Initialize,
// CheckoutEnter, some Frames and CheckoutExit in that order.
class CountingMachine : public StateMachineComponent {
public:
    int frame = 0;
    std::vector<int> evaluations;
    bool forceManual = false;
    ActorStateBinding added;
    int dataCalls = 0;
    bool ForceManualUpdate() const override { return forceManual; }
    static void Describe(engine::TypeBuilder<CountingMachine>& t) { t.Base<StateMachineComponent>(); }

protected:
    void OnBeforeEvaluate() override { evaluations.push_back(frame); }
    void OnInitializeWithData(ActorStateMachineData* data) override {
        ++dataCalls;
        // Without a target state nothing is added, and the machine has only its initial state.
        if (added.ToState.get() != nullptr) data->Bindings.push_back(added);
    }
};

struct ComponentFixture : test_support::MachineWorld, ::testing::Test {
    FrameActor* hero = nullptr;
    CountingMachine* component = nullptr;
    // MachineWorld is a base, so it is fully built before this initializer calls State().
    JournalActorState* idle = State("Idle");

    ComponentFixture() {
        engine::RegisterType<CountingMachine>("CountingMachine");
        hero = engine::SceneObject::Create("Runner")->AddComponent<FrameActor>();
        component = engine::SceneObject::Create("Machine")->AddComponent<CountingMachine>();
        component->Runnable().Data().InitialState = idle;
        // The cap lies far above the 0.125 second frames, so the countdown gets each step in full.
        engine::Time::SetMaximumDeltaTime(10.0f);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::FrameClock::BeginFrame(0.125f);
            // The number goes up before the update is sent, so the first frame is recorded as 1
            // and not 0.
            ++component->frame;
            hero->onUpdate.Invoke();
        }
    }
};

TEST_F(ComponentFixture, CountdownEvaluatesInFramesOneSixAndEleven) {
    // Four frames of 0.125 use up the 0.5 seconds and the evaluation comes in the frame after
    // them, so the gap is five frames: 1, 6, 11. Both numbers are exact in binary, so no rounding
    // moves a frame.
    component->SetEvaluateWaitTime(0.5f);
    component->Initialize(pool);
    component->CheckoutEnter(hero);
    EXPECT_TRUE(component->StateMachine().IsRunning());
    Frames(12);
    EXPECT_EQ(component->evaluations, (std::vector<int>{1, 6, 11}));
    component->CheckoutExit();
    Frames(6);
    EXPECT_EQ(component->evaluations.size(), 3u) << "the step is removed on exit";
    EXPECT_FALSE(component->StateMachine().IsRunning());
}

TEST_F(ComponentFixture, ZeroWaitEvaluatesEveryFrameAndManualNever) {
    component->Initialize(pool);
    component->CheckoutEnter(hero);
    Frames(3);
    EXPECT_EQ(component->evaluations, (std::vector<int>{1, 2, 3}));
    component->CheckoutExit();
    // There are two ways to be manual, the flag that is set and the ForceManualUpdate override.
    // Each pass turns on one with the other off, so either must be enough alone.
    for (bool flag : {true, false}) {
        component->evaluations.clear();
        component->SetManualUpdate(flag);
        component->forceManual = !flag;
        component->CheckoutEnter(hero);
        Frames(3);
        EXPECT_TRUE(component->evaluations.empty());
        component->Evaluate();
        EXPECT_EQ(component->evaluations.size(), 1u);
        component->CheckoutExit();
    }
}

TEST_F(ComponentFixture, ParallelStatesAreEnteredBeforeTheMachineAndExitedAfterIt) {
    RecordingState* parallel = MakeState("P", &MachineJournal());
    component->ParallelStates().emplace_back(parallel);
    // The null entry has to be reported and passed over: the machine is still entered after it.
    component->ParallelStates().emplace_back(nullptr);
    component->Initialize(pool);
    engine::LogCapture log;
    component->CheckoutEnter(hero);
    EXPECT_TRUE(log.Contains("Parallel state is null at Machine"));
    Calls& journal = MachineJournal();
    // Gives the position of the first matching entry, so a smaller number means an earlier call.
    auto at = [&journal](const std::string& entry) {
        return std::find(journal.begin(), journal.end(), entry) - journal.begin();
    };
    EXPECT_LT(at("P:AnyEnter"), at("Idle:enter"));
    component->CheckoutExit();
    EXPECT_LT(at("Idle:exit"), at("P:AnyExit"));
    EXPECT_FALSE(parallel->IsRunning());
}

TEST_F(ComponentFixture, EnteredWithoutAMainTheMachineStaysIdle) {
    component->Initialize(pool);
    component->CheckoutEnter(nullptr);
    EXPECT_FALSE(component->StateMachine().IsRunning());
    // The exit has to pass although the machine was not started.
    component->CheckoutExit();
}

TEST_F(ComponentFixture, DataIsFilledBeforeTheBuildAndOnlyOnce) {
    auto* next = State("Next");
    component->added.FromState = idle;
    component->added.ToState = next;
    component->added.Transition.Transition = Transition("Go");
    component->Initialize(pool);
    engine::LogCapture log;
    component->Initialize(pool);
    EXPECT_TRUE(log.Contains("This Machine is already initialized something is wrong!"));
    EXPECT_EQ(component->dataCalls, 1);
    component->CheckoutEnter(hero);
    // No frame has run yet. The machine can stand in next only if the added binding was in the
    // data when the machine was built.
    EXPECT_EQ(component->StateMachine().CurrentState()->RealReference(), next);
    component->CheckoutExit();
}

TEST_F(ComponentFixture, ItsOwnSceneSubStatesAreInitializedWithIt) {
    // This machine is reached only as the target of the added binding and the other one only
    // through the parallel list. The test initializes neither itself, so both routes are checked.
    auto* inner = engine::SceneObject::Create("Inner")->AddComponent<CountingMachine>();
    inner->Runnable().Data().InitialState = State("InnerIdle");
    auto* parallel = engine::SceneObject::Create("Parallel")->AddComponent<CountingMachine>();
    parallel->Runnable().Data().InitialState = State("ParallelIdle");
    component->added.FromState = idle;
    component->added.ToState = inner;
    component->added.Transition.Transition = Transition("Go");
    component->ParallelStates().push_back(parallel);
    engine::LogCapture log;
    component->Initialize(pool);
    EXPECT_TRUE(inner->IsInitialized());
    EXPECT_TRUE(parallel->IsInitialized());
    EXPECT_EQ(inner->dataCalls, 1);
    // A sub state reached more than once would log this, so its absence shows a single
    // initialization of each.
    EXPECT_FALSE(log.Contains("already initialized"));
}

} // namespace
} // namespace kestrun
