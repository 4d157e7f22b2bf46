// The small states: plain code-built ones, the sub-machines, the redirected
// state and the finish flag.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "framework/actors/states/redirected_state.h"
#include "framework/actors/states/state_finished_flag_state.h"
#include "framework/actors/core/machines/sub_state_machine_actor_state.h"
#include "framework/actors/core/machines/zidaziz_sub_state_machine_state.h"
#include "engine/core/objects/interface_ref.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/foundation/pools/scriptable_object_pool.h"
#include "../machine_test_support.h"

namespace kestrun {
namespace {

// The exit hook runs even when the state was never entered, and no error is logged; that is the
// first "exit". The instant checkout adds "enter" and "exit" and leaves the state not running. The
// first enter adds the last "enter", and the second is refused with an error before its hook runs.
TEST(ZidazizStates, InstantRunsBothHooksAndExitWithoutEnterIsSilent) {
    ZidazizCallbackState state;
    std::vector<std::string> calls;
    state.onEnter = [&calls] { calls.push_back("enter"); };
    state.onExit = [&calls] { calls.push_back("exit"); };
    engine::LogCapture log;
    state.CheckoutExit();
    state.CheckoutInstant(nullptr);
    EXPECT_FALSE(state.IsRunning());
    state.CheckoutEnter(nullptr);
    state.CheckoutEnter(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"exit", "enter", "exit", "enter"}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"You cannot enter a state that you have already entered.(ZidazizActorState)"}));
    EXPECT_EQ(state.name(), "ZidazizCallbackState");
}

TEST(ZidazizStates, SubMachineIsEvaluatedEachFrameOnlyWhileEntered) {
    test_support::MachineWorld world;
    auto* hero = engine::SceneObject::Create("Runner")->AddComponent<test_support::FrameActor>();
    auto* a = world.State("A");
    auto* b = world.State("B");
    // The machine moves from a to b once flag 0 is true.
    world.Bind(a, b, world.Flag(0));
    ZidazizCallbackState parallel;
    ZidazizSubStateMachineState sub;
    sub.InitialState = a;
    // The parallel state is no part of the transitions: it is entered and exited together with the
    // sub-machine.
    std::vector<IActorState*> parallels{&parallel};
    sub.Initialize(world.pool, world.bindings, &parallels);
    sub.CheckoutEnter(hero);
    EXPECT_TRUE(parallel.IsRunning());
    test_support::Flags()[0] = true;
    // Invoking onUpdate stands in for a frame. The sub-machine subscribes to it on enter, and this
    // single call evaluates the transition and moves to b.
    hero->onUpdate.Invoke();
    // RealReference leads from the running state back to the one it stands for, so the comparison
    // with b holds even if the machine runs a clone.
    EXPECT_EQ(sub.StateMachine().CurrentState()->RealReference(), b);
    sub.CheckoutExit();
    EXPECT_FALSE(sub.StateMachine().IsRunning());
    EXPECT_FALSE(parallel.IsRunning());
    // A subscription left behind would keep evaluating the machine after its exit.
    EXPECT_FALSE(hero->onUpdate.HasSubscribers());
}

// Content can make a machine whose initial state is the machine itself:
// each clone would enter the next without end. Past 64 nested machines the
// next one is refused with an error, and the stack holds.
TEST(SubStateMachineActorStateTest, AMachineThatContainsItselfIsRefusedPastTheNestingLimit) {
    test_support::MachineWorld world;
    auto* poolKey = test_support::MakeKey<IScriptableObjectPoolCVK>("pool");
    auto* board = dynamic_cast<VariableBlackboard*>(world.actor->VariableBlackboard());
    ASSERT_NE(board, nullptr);
    board->InitializeStandard();
    // The pool goes on the actor's blackboard as a boxed interface reference under poolKey, and
    // the asset is given the same key to find it there.
    board->SetValueOrCreateNewAndSet(*poolKey, engine::Boxed::Of(engine::InterfaceRef<IScriptableObjectPool>(world.pool)));
    auto* asset = engine::DataAsset::Create<SubStateMachineActorState>();
    asset->SetName("Loop");
    asset->SetPoolKey(poolKey);
    asset->Runnable().Data().InitialState = asset;
    engine::LogCapture log;
    asset->CheckoutEnter(world.actor);
    // Exactly one error means the nesting stops at the first refusal and the outer machines do not
    // report it again.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsSubstring("is nested more than 64 machines deep (does it contain itself?); not entered"));
    asset->CheckoutExit();
}

// With a wait of 0.5 and frames of 0.125, frame 1 evaluates and starts the countdown. Frames 2 to
// 5 use it up, and frame 6 finds it at zero and evaluates again, so six frames give two
// evaluations.
TEST(SubStateMachineActorStateTest, CountdownEvaluatesOnTheFirstFrameThenAfterTheWaitCarryingOver) {
    test_support::MachineWorld world;
    auto* hero = engine::SceneObject::Create("Runner")->AddComponent<test_support::FrameActor>();
    auto* asset = engine::DataAsset::Create<SubStateMachineActorState>();
    asset->SetEvaluateWaitTime(0.5f);
    asset->Runnable().Data().InitialState = world.MakeState("Inner");
    int evaluations = 0;
    CallbackTransitionInfo counter;
    // Counts each evaluation and returns false, so the transition is never taken and the machine
    // stays in its inner state.
    counter.Callback = [&evaluations] {
        ++evaluations;
        return false;
    };
    counter.toState = world.MakeState("Never");
    asset->AddCallbackTransition(counter);
    // Set far above the 0.125 step, so the cap on delta time cannot shorten a frame and upset the
    // count.
    engine::Time::SetMaximumDeltaTime(10.0f);
    auto frames = [hero](int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so the update that follows reads this frame's delta time.
            engine::FrameClock::BeginFrame(0.125f);
            hero->onUpdate.Invoke();
        }
    };
    asset->CheckoutEnter(hero);
    const int atStart = evaluations; // Start evaluates once
    frames(6);
    EXPECT_EQ(evaluations - atStart, 2) << "frames 1 and 6";
    asset->CheckoutExit();
    // These frames come after the exit and must neither evaluate nor use up the countdown.
    frames(3);
    EXPECT_EQ(evaluations - atStart, 2);
    asset->CheckoutEnter(hero);
    // A new baseline, so an evaluation made by entering again is not counted. Frame 6 left a full
    // 0.5, which four frames use up; the fifth evaluates.
    const int again = evaluations;
    frames(4);
    EXPECT_EQ(evaluations - again, 0) << "the countdown carries over: half a second was left";
    frames(1);
    EXPECT_EQ(evaluations - again, 1);
    asset->CheckoutExit();
}

TEST(StateFinishedFlagStateTest, WritesTheValueWhenTheWatchedStateFinishes) {
    test_support::World world;
    StrippedActor* actor = world.MakeActor("Hero");
    auto* key = test_support::MakeKey<boolCVK>("done");
    auto flag = test_support::Holding(false);
    actor->VariableBlackboard()->ReplaceOrCreateAdd(*key, flag);
    test_support::RecordingState* watched = world.MakeState("Watched");
    auto* state = engine::SceneObject::Create("Flag")->AddComponent<StateFinishedFlagState>();
    state->Configure(watched, key, true);
    // The flag state is entered before the watched state finishes, so it is already listening when
    // that happens.
    state->CheckoutEnter(actor);
    watched->CheckoutEnter(actor);
    EXPECT_FALSE(flag->Value());
    watched->FinishIfNot();
    EXPECT_TRUE(flag->Value());
    state->CheckoutExit();
    // The flag is still true from the first finish, so it is reset by hand to show whether a
    // second finish writes to it.
    flag->SetValue(false);
    // The watched state is exited and entered again so that it can finish a second time.
    watched->CheckoutExit();
    watched->CheckoutEnter(actor);
    watched->FinishIfNot();
    EXPECT_FALSE(flag->Value()) << "no longer watched after exit";
}

TEST(RedirectedStateTest, WithoutATargetFinishesOnEnterAndWithOneFollowsItsFinish) {
    test_support::World world;
    auto* empty = engine::SceneObject::Create("Nowhere")->AddComponent<RedirectedState>();
    // With no target there is nothing whose finish could be followed, so entering finishes at once
    // and a machine does not get stuck in this state.
    empty->Initialize(nullptr);
    empty->CheckoutEnter(nullptr);
    EXPECT_TRUE(empty->IsNull());
    EXPECT_TRUE(empty->IsFinished());
    empty->CheckoutExit();

    test_support::Calls journal;
    test_support::RecordingState* target = world.MakeState("Target", &journal);
    auto* redirect = engine::SceneObject::Create("Redirect")->AddComponent<RedirectedState>();
    redirect->SetTarget(target);
    redirect->Initialize(nullptr);
    // The second call must not reach the target, whose counter stays at 1.
    redirect->Initialize(nullptr);
    EXPECT_EQ(target->initializations, 1);
    StrippedActor* actor = world.MakeActor("Hero");
    // Entering the redirect enters the target with the same actor, the target's finish then
    // finishes the redirect, and exiting the redirect exits the target.
    redirect->CheckoutEnter(actor);
    EXPECT_TRUE(target->IsRunning());
    EXPECT_EQ(target->Main(), actor);
    target->FinishIfNot();
    EXPECT_TRUE(redirect->IsFinished());
    redirect->CheckoutExit();
    EXPECT_FALSE(target->IsRunning());
}

} // namespace
} // namespace kestrun
