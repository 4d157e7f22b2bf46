// The sequenced multi-state: one sub-state after another, its loops paced by
// a cooldown or limited per frame, and exits that cancel a pending pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../actors_test_support.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "framework/actors/states/sequenced_multi_state.h"

namespace kestrun {
namespace {

using test_support::Calls;

// Sub-states share one object (and so its name): each journals under its
// own label.
class StepState : public MonoStateComponent {
public:
    std::string label;
    Calls* journal = nullptr;
    // When true the sub-state finishes inside its own enter hook, so the sequence must cope with a
    // finish while that enter is still on the call stack. When false a test ends it by calling
    // FinishIfNot itself.
    bool finishOnEnter = false;
    static void Describe(engine::TypeBuilder<StepState>& t) { t.Base<MonoStateComponent>(); }

protected:
    void OnAnyEnter() override {
        // The entry is written before finishing, because a finish can start the next sub-state
        // before it returns and the journal would then list that one first.
        if (journal != nullptr) journal->push_back(label + ":AnyEnter");
        if (finishOnEnter) FinishIfNot();
    }
    void OnAnyExit() override {
        if (journal != nullptr) journal->push_back(label + ":AnyExit");
    }
};

struct SequenceWorld : test_support::World, ::testing::Test {
    Calls journal;
    StrippedActor* actor = MakeActor("Hero");
    // The sub-states sit on an object of their own, apart from the sequence, which finds them
    // through the transform given in the constructor.
    engine::SceneObject* steps = engine::SceneObject::Create("Steps");
    SequencedMultiState* sequence = engine::SceneObject::Create("Sequence")->AddComponent<SequencedMultiState>();
    std::vector<StepState*> states;

    SequenceWorld() {
        engine::RegisterType<StepState>("StepState");
        sequence->SetTransformToGetStates(steps->transform());
    }
    // Adds one sub-state per flag, labelled A, B, C in component order. {true, false} gives an A
    // that finishes on enter and a B that waits. The tests call it before Initialize, so the
    // sub-states are there when the sequence is set up.
    void Steps(std::initializer_list<bool> finishOnEnter) {
        char name = 'A';
        for (bool instant : finishOnEnter) {
            auto* state = steps->AddComponent<StepState>();
            state->label = std::string(1, name++);
            state->journal = &journal;
            state->finishOnEnter = instant;
            states.push_back(state);
        }
    }
    // Matches whole entries only, so "A:AnyEnter" counts the enters of A and nothing else.
    size_t Count(const std::string& entry) const { return static_cast<size_t>(std::count(journal.begin(), journal.end(), entry)); }
    // The default of 0.125 s is exact in binary floating point, so four frames add up to exactly
    // 0.5 s and cooldown checks have no rounding error.
    static void Frame(float dt = 0.125f) { engine::Application::Step(dt); }
};

TEST_F(SequenceWorld, ThreeInstantSubStatesRunInOneCallAndTheSequenceFinishesDuringEnter) {
    Steps({true, true, true});
    sequence->Initialize(nullptr);
    // No frame is stepped in this test, so all three sub-states have to run inside this call.
    sequence->CheckoutEnter(actor);
    EXPECT_TRUE(sequence->IsFinished());
    EXPECT_EQ(Count("A:AnyEnter") + Count("B:AnyEnter") + Count("C:AnyEnter"), 3u);
    EXPECT_TRUE(states[0]->IsRunning()) << "without looping, finished sub-states stay entered";
    sequence->CheckoutExit();
    EXPECT_FALSE(states[0]->IsRunning() || states[1]->IsRunning() || states[2]->IsRunning());
}

TEST_F(SequenceWorld, EachSubStateStartsWhenThePreviousFinishes) {
    Steps({false, false});
    sequence->Initialize(nullptr);
    sequence->CheckoutEnter(actor);
    EXPECT_TRUE(states[0]->IsRunning());
    EXPECT_FALSE(states[1]->IsRunning());
    // The finish report moves the sequence on at once: the next sub-state is already running when
    // this call returns, with no frame in between.
    states[0]->FinishIfNot();
    EXPECT_TRUE(states[1]->IsRunning());
    EXPECT_FALSE(sequence->IsFinished());
    states[1]->FinishIfNot();
    EXPECT_TRUE(sequence->IsFinished());
}

TEST_F(SequenceWorld, AnEmptySequenceFinishesOnEnterAndStartsNoPass) {
    // Looping is switched on to show that a pass without sub-states ends the sequence instead of
    // being repeated.
    sequence->SetLooping(true);
    sequence->Initialize(nullptr);
    sequence->CheckoutEnter(actor);
    EXPECT_TRUE(sequence->IsFinished());
}

TEST_F(SequenceWorld, LoopingEveryFrameWithALimitOfOneRunsOnePassPerFrame) {
    Steps({true, true, true});
    sequence->SetLooping(true);
    sequence->SetLoopEveryFrame(true, 1);
    sequence->Initialize(nullptr);
    sequence->CheckoutEnter(actor);
    // No frame has been stepped since the enter, so the first pass already uses up the limit for
    // that frame.
    EXPECT_EQ(Count("A:AnyEnter"), 1u) << "one pass in the frame of the enter";
    EXPECT_EQ(Count("C:AnyExit"), 1u) << "each sub-state is exited as it finishes";
    for (size_t frame = 1; frame <= 3; ++frame) {
        Frame();
        // The 1 is the pass made by the enter itself; after the third frame the count is 4.
        EXPECT_EQ(Count("A:AnyEnter"), 1 + frame);
        EXPECT_EQ(Count("C:AnyEnter"), 1 + frame);
    }
    EXPECT_FALSE(sequence->IsFinished());
}

TEST_F(SequenceWorld, TheLimitSetsThePassesPerFrameAndALimitBelowOneStillDefers) {
    struct Case {
        int limit;
        size_t perFrame;
    };
    Steps({true});
    sequence->SetLooping(true);
    sequence->Initialize(nullptr);
    // A limit of 3 gives 3 passes on enter and 6 after one more frame. Limits 0 and -2 behave like
    // 1, giving 1 pass and then 2.
    for (const Case& c : {Case{3, 3}, Case{0, 1}, Case{-2, 1}}) {
        // The same sequence and sub-state serve every case, so the journal must start empty for
        // the counts to belong to this limit alone.
        journal.clear();
        sequence->SetLoopEveryFrame(true, c.limit);
        sequence->CheckoutEnter(actor);
        EXPECT_EQ(Count("A:AnyEnter"), c.perFrame) << "limit " << c.limit;
        Frame();
        EXPECT_EQ(Count("A:AnyEnter"), 2 * c.perFrame) << "limit " << c.limit;
        // Leaves the sequence exited, since the next case enters it again and entering a running
        // state is an error.
        sequence->CheckoutExit();
    }
}

TEST_F(SequenceWorld, AHighLimitRunsEveryPassWithoutDeepening) {
    Steps({true, true});
    sequence->SetLooping(true);
    // Each sub-state finishes within its enter, so passes that nested inside each other would pile
    // up 20000 levels of calls. The count is only reached if the stack stays flat from pass to
    // pass.
    sequence->SetLoopEveryFrame(true, 20000);
    sequence->Initialize(nullptr);
    sequence->CheckoutEnter(actor);
    // B is the last sub-state, so its count is the number of passes that got to the end.
    EXPECT_EQ(Count("B:AnyEnter"), 20000u);
    sequence->CheckoutExit();
}

TEST_F(SequenceWorld, TheDefaultCooldownStartsTheNextPassHalfASecondLater) {
    Steps({true, true});
    sequence->SetLooping(true);
    sequence->Initialize(nullptr);
    EXPECT_FLOAT_EQ(sequence->LoopCooldown(), 0.5f);
    sequence->CheckoutEnter(actor);
    EXPECT_EQ(Count("A:AnyEnter"), 1u);
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(Count("A:AnyEnter"), 1u) << "0.375 s: still cooling down";
    Frame();
    EXPECT_EQ(Count("A:AnyEnter"), 2u) << "0.5 s: the next pass";
}

TEST_F(SequenceWorld, ACooldownShorterThanTheFrameAtInitializationBecomesTheFrameTime) {
    // Gives the engine a frame time of 0.25 s before Initialize, which is the value the 0.01 s
    // cooldown is raised to.
    Frame(0.25f);
    sequence->SetLoopCooldown(0.01f);
    sequence->Initialize(nullptr);
    EXPECT_FLOAT_EQ(sequence->LoopCooldown(), 0.25f);
}

TEST_F(SequenceWorld, WithExitOnFinishOffTheSubStatesStayEnteredUntilTheNextPassRoutine) {
    Steps({false, false});
    sequence->SetLooping(true);
    sequence->SetCheckoutExitStateOnStateFinished(false);
    sequence->Initialize(nullptr);
    sequence->CheckoutEnter(actor);
    states[0]->FinishIfNot();
    EXPECT_TRUE(states[0]->IsRunning()) << "kept entered after finishing";
    states[1]->FinishIfNot();
    // No frame has run yet: finishing the last sub-state starts the routine, which exits both
    // before its first wait.
    EXPECT_FALSE(states[0]->IsRunning() || states[1]->IsRunning()) << "the cooldown routine exits them";
    // Four frames of 0.125 s make up the default cooldown of 0.5 s, after which the next pass
    // enters A.
    for (int frame = 0; frame < 4; ++frame) Frame();
    EXPECT_TRUE(states[0]->IsRunning());
}

TEST_F(SequenceWorld, WithExitOnFinishOffAnImmediatePassReentersRunningStatesWithAnError) {
    engine::LogCapture log;
    Steps({true});
    sequence->SetLooping(true);
    sequence->SetCheckoutExitStateOnStateFinished(false);
    // A limit of 2 asks for a second pass in the same frame, while A is still entered from the
    // first. That enter is refused with an error and never reaches OnAnyEnter, so the count stays
    // at one.
    sequence->SetLoopEveryFrame(true, 2);
    sequence->Initialize(nullptr);
    sequence->CheckoutEnter(actor);
    EXPECT_EQ(Count("A:AnyEnter"), 1u);
    EXPECT_TRUE(log.ContainsSubstring("You cannot enter a state that you have already entered."));
    EXPECT_FALSE(states[0]->IsRunning()) << "the next-frame routine exited it";
    // A was exited in the meantime, so a pass of the new frame can enter it properly and the count
    // rises to two.
    Frame();
    EXPECT_EQ(Count("A:AnyEnter"), 2u);
}

TEST_F(SequenceWorld, ExitingMidwayAndEnteringAgainStartsFromTheFirstSubState) {
    Steps({false, false});
    sequence->Initialize(nullptr);
    sequence->CheckoutEnter(actor);
    states[0]->FinishIfNot();
    EXPECT_EQ(sequence->CurrentStateIndex(), 1);
    sequence->CheckoutExit();
    EXPECT_FALSE(states[0]->IsRunning() || states[1]->IsRunning());
    // The sequence has been exited, so this finish must not advance it. The index keeps its old
    // value of 1 until the next enter sets it back to 0.
    states[1]->FinishIfNot();
    EXPECT_EQ(sequence->CurrentStateIndex(), 1) << "a report after the exit is not heard";
    sequence->CheckoutEnter(actor);
    EXPECT_EQ(sequence->CurrentStateIndex(), 0);
    EXPECT_TRUE(states[0]->IsRunning());
    EXPECT_FALSE(states[1]->IsRunning());
}

TEST_F(SequenceWorld, ExitingWhileACooldownIsPendingStopsThePendingPass) {
    Steps({true});
    sequence->SetLooping(true);
    sequence->Initialize(nullptr);
    sequence->CheckoutEnter(actor);
    // One frame uses 0.125 s of the 0.5 s cooldown, so the exit comes while the next pass is still
    // waiting.
    Frame();
    sequence->CheckoutExit();
    // Eight frames are a full second, twice the cooldown, so a pass that survived the exit would
    // show up in the count.
    for (int frame = 0; frame < 8; ++frame) Frame();
    EXPECT_EQ(Count("A:AnyEnter"), 1u);
}

TEST_F(SequenceWorld, TheOwnTransformIsUsedWhenNoneIsSetAndTheSequenceIsNotItsOwnSubState) {
    engine::SceneObject* object = engine::SceneObject::Create("Self");
    // The sequence and the step share one object and both are states, so a search of that object
    // meets the sequence too. A size of one shows that it leaves itself out.
    auto* own = object->AddComponent<SequencedMultiState>();
    auto* step = object->AddComponent<StepState>();
    step->journal = &journal;
    own->Initialize(nullptr);
    ASSERT_EQ(own->InstanceStates().size(), 1u);
    EXPECT_EQ(own->InstanceStates()[0].get(), static_cast<IActorState*>(step));
}

} // namespace
} // namespace kestrun
