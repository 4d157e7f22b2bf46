// The actor state machine over pooled state and transition assets.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "../machine_test_support.h"

namespace kestrun {
namespace {

using test_support::Calls;
using test_support::Flags;
using test_support::MachineJournal;

// Records what a state machine does while it runs clones of state and transition assets taken from
// a pool. A test creates assets, binds them, then calls Run, which subscribes to the change event
// before initializing and starting, so the very first change is recorded too. Two records are
// kept: changes holds the machine's events as text, and MachineJournal holds what the states
// themselves went through. Run adds a subscription on every call, so a restart goes through
// machine.Start directly.
struct MachineFixture : test_support::MachineWorld, ::testing::Test {
    ActorStateMachine machine;
    std::vector<std::string> changes;

    void Run(IActorState* initial) {
        machine.onStateTransition.Subscribe([this](IActorState* from, IActorState* to, IActorStateTransition* t) {
            (void)t;
            // A missing state is written as "-", so entering A from nothing reads "-" + ">" + "A",
            // which is "->A".
            changes.push_back(Name(from) + ">" + Name(to));
        });
        machine.Initialize(bindings, pool);
        machine.Start(actor, initial);
    }
    static std::string Name(IActorState* state) {
        if (state == nullptr) return "-";
        const std::string& full = state->name();
        // Cuts the name at the first bracket, so a name such as "A(Clone)" becomes "A". Without a
        // bracket find returns npos and the whole name is kept.
        return full.substr(0, full.find('('));
    }
    std::string Current() const { return Name(machine.CurrentState()); }
};

TEST_F(MachineFixture, ChainInsideStartRaisesStartThenEveryChange) {
    auto* a = State("A");
    auto* b = State("B");
    auto* c = State("C");
    Bind(a, b, Transition("AB"));
    Bind(b, c, Transition("BC"));
    // Both transitions pass at once, so Start does not return until the machine has gone through A
    // and B and settled in C.
    Run(a);
    EXPECT_EQ(changes, (std::vector<std::string>{"->A", "A>B", "B>C"}));
    EXPECT_EQ(MachineJournal(), (Calls{"A:enter", "A:exit", "B:enter", "B:exit", "C:enter"}));
    // The current state is a clone, so it has to be mapped back to its asset before it can be
    // compared with c.
    EXPECT_EQ(AssetOf(machine.CurrentState()), c);
    EXPECT_NE(machine.CurrentState(), c) << "the machine runs a clone, never the asset";
    EXPECT_TRUE(machine.IsRunning());
}

TEST_F(MachineFixture, TheNewClonesRetrievalFollowsTheOldStatesExit) {
    auto* a = State("A");
    auto* b = State("B");
    // Retrievals are journaled only for states that ask for it, which keeps these entries out of
    // the other tests.
    a->journalRetrieval = true;
    b->journalRetrieval = true;
    Bind(a, b, Transition("AB"));
    Run(a);
    // A is left before B's clone is fetched, so the two states never overlap, not even during B's
    // preparation.
    EXPECT_EQ(MachineJournal(), (Calls{"A:retrieve", "A:enter", "A:exit", "B:retrieve", "B:enter"}));
}

TEST_F(MachineFixture, AStateFromAnotherPoolLeavesTheMachineInItsState) {
    auto* a = State("A");
    auto* b = State("B");
    auto* other = engine::SceneObject::Create("Other")->AddComponent<GeneralScriptableObjectPool>();
    // A round trip through the other pool ties b to that pool, and this machine's pool then can't
    // supply it.
    other->Return(other->Retrieve(b));
    Run(a);
    engine::LogCapture log;
    machine.SetState(b);
    EXPECT_EQ(Current(), "A");
    // The journal has no "A:exit", so the refusal must come before the old state is left.
    // Otherwise the machine would be stranded without an entered state.
    EXPECT_EQ(MachineJournal(), (Calls{"A:enter"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(MachineFixture, DebugLinesBeginWithTheMainsName) {
    auto* a = State("A");
    auto* b = State("B");
    actor->SetCanDebug(true);
    engine::LogCapture log;
    Run(a);
    // The expected lines quote the clone's full name, so it is read while that clone is still the
    // current one.
    const std::string first = machine.CurrentState()->name();
    machine.SetState(b);
    const std::string second = machine.CurrentState()->name();
    machine.Finish();
    std::vector<std::string> lines;
    // Keeps only lines that start with the main's name, since rfind from position 0 can match
    // nowhere else. Info output from other sources would otherwise break the exact comparison.
    for (const std::string& line : log.Texts(engine::LogLevel::Info))
        if (line.rfind("Hero", 0) == 0) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Hero Will be starting with initial state " + first,
                         "Hero state machine started...",
                         "Hero Will be starting a new state with name = B - B",
                         "Hero exiting it's current state " + first,
                         "Hero ending state machine with state " + second,
                         "Hero state machine finished...",
                     }));
}

TEST_F(MachineFixture, AnyStateTransitionWinsOnlyWhenSupersedingOrAlone) {
    struct Case {
        bool supersede;
        bool ownPasses;
        const char* expected;
    };
    // When both pass, the state's own transition wins unless the any-state one supersedes. When
    // the own one fails, the any-state one is taken even without superseding.
    for (const Case& c : {Case{false, true, "Own"}, Case{true, true, "Any"}, Case{false, false, "Any"}}) {
        test_support::MachineWorld world;
        auto* start = world.State("Start");
        auto* own = world.State("Own");
        auto* any = world.State("Any");
        // A null source state makes this an any-state transition. The two flags after the
        // transition are disallow re-entry and supersede.
        world.Bind(nullptr, any, world.Flag(1), true, c.supersede);
        world.Bind(start, own, world.Flag(0));
        ActorStateMachine m;
        m.Initialize(world.bindings, world.pool);
        m.Start(world.actor, start);
        // The flags are set after Start so that the machine first settles in Start and the
        // decision falls in EvaluateTransitions.
        Flags()[0] = c.ownPasses;
        Flags()[1] = true;
        std::string first;
        m.onStateTransition.Subscribe([&first](IActorState*, IActorState* to, IActorStateTransition*) {
            // Only the first target is kept. One evaluation can make several changes, and the last
            // of them would hide which transition was chosen.
            if (first.empty()) first = Name(to);
        });
        m.EvaluateTransitions(); // (Own then chains on to Any: the flag still passes)
        EXPECT_EQ(first, c.expected) << c.supersede << c.ownPasses;
        m.Finish();
    }
}

TEST_F(MachineFixture, FinishEntryBlocksTheListUntilTheStateFinishes) {
    auto* a = State("A");
    auto* done = State("Done");
    auto* later = State("Later");
    // Order matters: the finish entry is bound ahead of the flag transition, so the walk meets it
    // first.
    BindFinish(a, done);
    Bind(a, later, Flag(0));
    Run(a);
    Flags()[0] = true;
    machine.EvaluateTransitions();
    EXPECT_EQ(Current(), "A") << "the unfinished finish entry ends the list";
    // The flag is lowered before the state finishes, leaving the finish entry as the only way out
    // of A.
    Flags()[0] = false;
    dynamic_cast<ActorState*>(machine.CurrentState())->Finish();
    machine.EvaluateTransitions();
    EXPECT_EQ(Current(), "Done");
}

TEST_F(MachineFixture, FinishedStateTakesALaterPassingTransitionOverTheFinishTarget) {
    auto* a = State("A");
    auto* done = State("Done");
    auto* later = State("Later");
    BindFinish(a, done);
    Bind(a, later, Flag(0));
    Run(a);
    // With A finished, the finish entry no longer ends the walk. Done is held as a fallback while
    // the later entries are tried, and Later replaces it because its flag passes.
    dynamic_cast<ActorState*>(machine.CurrentState())->Finish();
    Flags()[0] = true;
    machine.EvaluateTransitions();
    EXPECT_EQ(Current(), "Later");
}

TEST_F(MachineFixture, DisallowedReentryIsSkippedAndTheNextTransitionTried) {
    auto* a = State("A");
    auto* b = State("B");
    // AA passes but would re-enter A, which its binding forbids. Were the walk to end there, A
    // would never reach B.
    Bind(a, a, Transition("AA"), true);
    Bind(a, b, Transition("AB"));
    Run(a);
    EXPECT_EQ(changes, (std::vector<std::string>{"->A", "A>B"}));
}

TEST_F(MachineFixture, DisallowedAnyStateCallbackStopsLaterAnyCallbacksButNotTheStateCallbacks) {
    auto* a = State("A");
    auto* b = State("B");
    auto* c = State("C");
    bool laterAsked = false;
    CallbackTransitionInfo reenter;
    reenter.Callback = [] { return true; };
    reenter.toState = a;
    reenter.disallowReenter = true;
    CallbackTransitionInfo later;
    // The assignment both records that the callback was asked and returns true, so being asked at
    // all would also send the machine to B.
    later.Callback = [&laterAsked] { return laterAsked = true; };
    later.toState = b;
    int ownCalls = 0;
    CallbackTransitionInfo own;
    // Passes on the first call only. If it passed each time, the machine would bounce between A
    // and C until the chain limit stopped it.
    own.Callback = [&ownCalls] { return ++ownCalls == 1; };
    own.fromState = a;
    own.toState = c;
    machine.AddCallbackTransition(reenter);
    machine.AddCallbackTransition(later);
    machine.AddCallbackTransition(own);
    Run(a);
    EXPECT_FALSE(laterAsked);
    // In C the any-state callback to A is no re-entry and is taken; back in A
    // it stops the any-state callbacks again and A's own one passes no more.
    EXPECT_EQ(changes, (std::vector<std::string>{"->A", "A>C", "C>A"}));
}

TEST_F(MachineFixture, CallbackRemovalNeedsAnEqualRecordAndTheTransitionCallbackHearsTheChange) {
    auto* a = State("A");
    auto* b = State("B");
    bool gate = false;
    std::vector<std::string> heard;
    CallbackTransitionInfo info;
    info.Callback = [&gate] { return gate; };
    info.TransitionCallback = [&heard](IMainBehaviour* main, IActorState* from, IActorState* to) {
        heard.push_back(MainText(main) + ":" + Name(from) + ">" + Name(to));
    };
    info.fromState = a;
    info.toState = b;
    machine.AddCallbackTransition(info);
    CallbackTransitionInfo other = info;
    // The body is the same, but this is a separate callback, so the record does not equal the one
    // added. The removal has no effect and A still moves to B.
    other.Callback = [&gate] { return gate; };
    machine.RemoveCallbackTransition(other);
    Run(a);
    gate = true;
    machine.EvaluateTransitions();
    EXPECT_EQ(Current(), "B");
    ASSERT_EQ(heard.size(), 1u);
    // Only the end of the text is compared, because the part before the colon depends on how the
    // main describes itself.
    EXPECT_NE(heard[0].find(":A>B"), std::string::npos);
    machine.RemoveCallbackTransition(info);
    // The gate is still open, so a record that had survived the removal would lead out of A again.
    // Staying in A shows that it is gone.
    machine.SetState(a);
    EXPECT_EQ(Current(), "A");
}

TEST_F(MachineFixture, TriggersAreConsumedOnceAndAPrimingStaysOnTheReturnedClone) {
    auto* a = State("A");
    auto* b = State("B");
    auto* trigger = Transition<TriggerActorStateTransition>("Go");
    Bind(a, b, trigger);
    machine.PrimeTrigger(trigger); // no live clone yet: not remembered
    Run(a);
    EXPECT_EQ(Current(), "A");
    // The query takes the asset although the machine holds a clone of it. The answer is yes only
    // while the current state has that transition live, so it turns false in B.
    EXPECT_TRUE(machine.ContainsTrigger(trigger));
    machine.PrimeTrigger(trigger);
    machine.EvaluateTransitions();
    EXPECT_EQ(Current(), "B");
    EXPECT_FALSE(machine.ContainsTrigger(trigger));

    machine.SetState(a);
    machine.PrimeTrigger(trigger);
    // Finishing without an evaluation leaves the priming unused, and the clone carries it back
    // into the pool.
    machine.Finish();
    ASSERT_EQ(Inactive(trigger), 1u);
    auto* returned = dynamic_cast<TriggerActorStateTransition*>(pool->RegistryOf(trigger)->InActiveObjects.front());
    EXPECT_TRUE(returned->IsPrimed());
    // The next run takes the same clone, still primed: it passes at once.
    changes.clear();
    // Run is avoided here because it would subscribe a second time and record each change twice.
    machine.Start(actor, a);
    EXPECT_EQ(changes, (std::vector<std::string>{"->A", "A>B"}));
}

TEST_F(MachineFixture, SetImmediateTransitionIgnoresTheTriggersDecision) {
    auto* a = State("A");
    auto* b = State("B");
    auto* trigger = Transition<TriggerActorStateTransition>("Go");
    Bind(a, b, trigger);
    Run(a);
    // The trigger has not been primed, so its own decision would be no. The call takes the
    // transition's target regardless.
    machine.SetImmediateTransition(trigger);
    EXPECT_EQ(Current(), "B");
    engine::LogCapture log;
    // B has no such transition among its live ones, so the second request is logged as an error
    // and the state is kept.
    machine.SetImmediateTransition(trigger);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(Current(), "B");
}

TEST_F(MachineFixture, NotInvertsATransitionThatAlwaysPasses) {
    auto* a = State("A");
    auto* b = State("B");
    auto* never = Transition("Never");
    // This transition kind passes at once when left alone, as the chain tests rely on. Negated, it
    // never passes and A is kept.
    never->SetNot(true);
    Bind(a, b, never);
    Run(a);
    machine.EvaluateTransitions();
    EXPECT_EQ(Current(), "A");
}

TEST_F(MachineFixture, EveryChangeTakesAndReturnsOneCloneAndFinishEmptiesThePool) {
    auto* a = State("A");
    auto* b = State("B");
    auto* any = Flag(1);
    auto* ab = Flag(0);
    Bind(nullptr, a, any, true);
    Bind(a, b, ab);
    Run(a);
    // While A runs, three clones are out: A itself, its own transition ab, and the any-state
    // transition, which stays out across state changes.
    EXPECT_EQ(Active(a), 1u);
    EXPECT_EQ(Active(ab), 1u);
    EXPECT_EQ(Active(any), 1u);
    for (int i = 0; i < 3; ++i) {
        Flags()[0] = true;
        machine.EvaluateTransitions();
        // Each flag is lowered right after its evaluation. With both raised, a single evaluation
        // would chain on through A and B and the counts below would no longer describe one change.
        Flags()[0] = false;
        EXPECT_EQ(Current(), "B");
        EXPECT_EQ(Active(a) + Active(b), 1u);
        // ab belongs to A, so leaving A hands its clone back. Returning to A takes it out again.
        EXPECT_EQ(Active(ab), 0u);
        Flags()[1] = true;
        machine.EvaluateTransitions();
        Flags()[1] = false;
        EXPECT_EQ(Current(), "A");
        EXPECT_EQ(Active(a) + Active(b), 1u);
        EXPECT_EQ(Active(ab), 1u);
    }
    const size_t before = Inactive(a) + Inactive(b) + Inactive(ab) + Inactive(any);
    machine.Finish();
    EXPECT_EQ(Active(a) + Active(b) + Active(ab) + Active(any), 0u);
    // Finish returns exactly the three clones still out, those of A, ab and any, hence before + 3.
    EXPECT_EQ(Inactive(a) + Inactive(b) + Inactive(ab) + Inactive(any), before + 3);
    EXPECT_EQ(Inactive(a), 1u) << "one clone served every entry of A";
}

TEST_F(MachineFixture, ChainDeeperThanSixtyFourChangesStopsWithAnError) {
    auto* a = State("A");
    auto* b = State("B");
    Bind(a, b, Transition("AB"));
    Bind(b, a, Transition("BA"));
    engine::LogCapture log;
    Run(a);
    // The first entry is the start itself, and the 64 allowed changes follow it, which makes 65
    // records.
    EXPECT_EQ(changes.size(), 1u + ActorStateMachine::kMaxChainDepth);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsSubstring("stopped a chain of more than 64 state changes"));
    // The chain is cut between changes, so the last state is properly entered and the machine
    // remains usable.
    EXPECT_TRUE(machine.CurrentState()->IsRunning());
    // The next evaluation runs a new bounded chain; Finish hands everything back.
    machine.EvaluateTransitions();
    machine.Finish();
    EXPECT_EQ(Active(a) + Active(b), 0u);
}

TEST_F(MachineFixture, MisuseIsLoggedAndIgnored) {
    auto* a = State("A");
    engine::LogCapture log;
    // Start and Finish before Initialize give the same message, one line each, and leave the
    // machine untouched.
    machine.Start(actor, a);
    machine.Finish();
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"You have to initialize this state machine first!",
                                        "You have to initialize this state machine first!"}));
    log.Clear();
    // A default binding has no target state. It is reported once and skipped, and the machine
    // still starts with the rest.
    ActorStateBinding broken;
    bindings.push_back(broken);
    Run(a);
    // The second Start is refused and the running state kept. It does not restart the machine.
    machine.Start(actor, a);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "ToState cannot be null!",
                  "State machine is already running. You have to Finish it in order to start it again."}));
    machine.Finish();
    log.Clear();
    machine.Finish();
    EXPECT_TRUE(log.Contains("State machine is already NOT running. You have to Start it in order to finish it."));
}

TEST_F(MachineFixture, NoPoolLogsAndTheMachineDoesNotRun) {
    auto* a = State("A");
    machine.Initialize({}, nullptr);
    // The capture opens after Initialize, so the message it catches comes from Start. A null pool
    // is accepted until a clone is needed.
    engine::LogCapture log;
    machine.Start(actor, a);
    EXPECT_TRUE(log.ContainsSubstring(" failed to provide ScriptableObjectPool!"));
    EXPECT_FALSE(machine.IsRunning());
    EXPECT_EQ(machine.CurrentState(), nullptr);
}

TEST_F(MachineFixture, SetStateOnAStoppedMachineEntersButDoesNotRun) {
    auto* a = State("A");
    machine.Initialize({}, pool);
    machine.SetState(a);
    // The state and the machine have separate running flags. SetState enters a state without
    // starting the machine, and Finish then refuses because the machine never ran.
    EXPECT_TRUE(machine.CurrentState()->IsRunning());
    EXPECT_FALSE(machine.IsRunning());
    engine::LogCapture log;
    machine.Finish();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(MachineFixture, AddedFinishTransitionLeavesAStateThatFinishes) {
    auto* a = State("A");
    auto* b = State("B");
    machine.AddFinishTransition(a, b);
    Run(a);
    // An unfinished A stays put, so adding the finish transition alone causes no change.
    machine.EvaluateTransitions();
    EXPECT_EQ(Current(), "A");
    dynamic_cast<ActorState*>(machine.CurrentState())->Finish();
    machine.EvaluateTransitions();
    EXPECT_EQ(Current(), "B");
}

// Short lists run on the machine's own tests, long ones on its live entries
// alone: both keep the same rules.
TEST_F(MachineFixture, LongAndShortTransitionListsDecideAlike) {
    struct Case {
        bool finished;
        bool lastPasses;
        bool anyPasses;
        const char* expected;
    };
    // Each case gives whether A has finished, whether the last entry passes, whether the any-state
    // one passes, and the state expected after one evaluation.
    const Case cases[] = {{false, true, false, "A"},    // the finish entry ends the list
                          {false, true, true, "Any"},   // ... and the any-state decision stands
                          {true, true, false, "Last"},  // a later pass beats the finish target
                          {true, false, false, "Done"}};
    // One failing entry gives a short list and twenty a long one. The same four cases must end
    // alike for both lengths.
    for (int failing : {1, 20}) {
        for (const Case& c : cases) {
            test_support::MachineWorld world;
            auto* a = world.State("A");
            world.Bind(nullptr, world.State("Any"), world.Flag(1), true);
            world.Bind(a, a, world.Transition("AA"), true); // passes, but may not re-enter
            // Flag 0 is never raised here, so these entries only lengthen the list ahead of the
            // finish entry.
            for (int i = 0; i < failing; ++i) world.Bind(a, world.State("B"), world.Flag(0));
            world.BindFinish(a, world.State("Done"));
            world.Bind(a, world.State("Last"), world.Flag(2));
            ActorStateMachine m;
            m.Initialize(world.bindings, world.pool);
            m.Start(world.actor, a);
            if (c.finished) dynamic_cast<ActorState*>(m.CurrentState())->Finish();
            Flags()[1] = c.anyPasses;
            Flags()[2] = c.lastPasses;
            // Take the last case with 20 failing entries: AA may not re-enter, the 20 fail, the
            // finished A offers Done, and Last fails, so Done is taken.
            m.EvaluateTransitions();
            EXPECT_EQ(Name(m.CurrentState()), c.expected) << failing << c.finished << c.lastPasses << c.anyPasses;
            m.Finish();
            EXPECT_EQ(world.Active(a), 0u);
        }
    }
}

TEST(ActorStateAsset, ImmediateEmptyStateRaisesFinishInsideEnterButReadsUnfinished) {
    test_support::MachineWorld world;
    auto* empty = engine::DataAsset::Create<EmptyActorState>();
    empty->SetImmediateFinish(true);
    int finished = 0;
    empty->SubscribeOnStateFinish([&finished](IActorState*) { ++finished; });
    // With immediate finish set, the event is raised during this call, yet the state reads as
    // unfinished afterwards. Listeners must rely on the event and not on polling IsFinished.
    empty->CheckoutEnter(world.actor);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(empty->IsFinished());
    EXPECT_TRUE(empty->HasActor());
    EXPECT_EQ(empty->Actor(), world.actor);
    engine::LogCapture log;
    // Of these three calls only the first exit is valid. The repeated enter and the second exit
    // each log one error and change nothing.
    empty->CheckoutEnter(world.actor);
    empty->CheckoutExit();
    empty->CheckoutExit();
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"You cannot enter a state that you have already entered.",
                                        "You cannot exit a state that you haven't entered."}));
}

TEST(ActorStateAsset, ReturnToThePoolClearsFinishedAndPluggableInstancesGoBack) {
    test_support::MachineWorld world;
    auto* asset = world.State("P");
    auto* clone = dynamic_cast<ActorState*>(asset->GetPluggableInstance(world.pool, nullptr));
    ASSERT_NE(clone, nullptr);
    // The clone remembers the asset it was made from, which is how a pooled instance can be traced
    // to its source.
    EXPECT_EQ(clone->RealReference(), asset);
    clone->CheckoutEnter(nullptr);
    clone->Finish();
    EXPECT_TRUE(clone->IsFinished());
    // The state is exited before it is handed back, so the pool doesn't receive one that still
    // counts as entered.
    clone->CheckoutExit();
    clone->HandleIfPluggableInstance();
    EXPECT_EQ(world.Active(asset), 0u);
    // Finishing survives the exit and is cleared by the return. Without that reset the next user
    // would get a state that is already finished.
    EXPECT_FALSE(clone->IsFinished());
    clone->HandleIfPluggableInstance(); // handed back once only
    EXPECT_EQ(world.Inactive(asset), 1u);
}

} // namespace
} // namespace kestrun
