// Composite states: multi-states in all and any mode, their asset clones,
// branches in follow and commit mode, the switching base and the
// scene-object multi-state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "framework/actors/states/branch_mono_state_component.h"
#include "framework/actors/states/branch_states.h"
#include "framework/actors/states/multi_actor_state.h"
#include "framework/actors/states/multi_state_component.h"
#include "framework/actors/states/scene_object_multi_state.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "../machine_test_support.h"

namespace kestrun {
namespace {

using test_support::Calls;
using test_support::JournalActorState;
using test_support::MachineJournal;
using test_support::MakeKey;
using test_support::MonoField;
using test_support::RecordingState;

// A recording state that may finish as it is entered.
class InstantState : public RecordingState {
public:
    // Left false, the state stays unfinished until a test calls FinishIfNot on it.
    bool finishOnEnter = false;
    static void Describe(engine::TypeBuilder<InstantState>& t) { t.Base<RecordingState>(); }

protected:
    // The base hook runs first, so the state's own journal entry comes before any entry a finish
    // listener adds. Finishing inside the hook means the owning composite hears the report while
    // it may still be entering its other sub-states.
    void OnAnyEnter() override {
        RecordingState::OnAnyEnter();
        if (finishOnEnter) FinishIfNot();
    }
};

// Two journals are in play. Scene states made by Sub write to this fixture's journal, while asset
// states made by State are checked through MachineJournal(), so a test that mixes both kinds has
// to look in both places.
struct CompositeWorld : test_support::MachineWorld, ::testing::Test {
    Calls journal;

    // GoogleTest builds a new fixture for each test, so this registration is repeated and has to
    // tolerate the type being known already.
    CompositeWorld() { engine::RegisterType<InstantState>("InstantState"); }

    // Without an object the state gets one of its own, named like the state. Passing one puts
    // several states on the same object, and the order of the calls is then the component order
    // that the gathering tests rely on. The journal pointer refers to a fixture member, so the
    // state may only write while the fixture lives.
    InstantState* Sub(const std::string& name, bool finishOnEnter = false, engine::SceneObject* on = nullptr) {
        engine::SceneObject* object = on != nullptr ? on : engine::SceneObject::Create(name);
        auto* state = object->AddComponent<InstantState>();
        state->SetName(name);
        state->journal = &journal;
        state->finishOnEnter = finishOnEnter;
        return state;
    }
    // Notes every finish of the state into the journal.
    void WatchFinish(IActorState* state, const std::string& label) {
        // The label is captured by copy because the callback runs after this call has returned.
        // Labels must hold no colon, since that is how Only tells them from hook entries.
        state->SubscribeOnStateFinish([this, label](IActorState*) { journal.push_back(label); });
    }
    // Journal entries of one hook.
    Calls Only(const std::string& hook) const {
        // Keeps the entries of one hook plus the colon-free labels of WatchFinish, in their
        // original order. Given "P:AnyEnter", "P:AnyExit" and "finished", Only("AnyEnter") returns
        // the first and the third. The colon belongs to the suffix, so asking for "Enter" would
        // not match "P:AnyEnter".
        Calls picked;
        for (const std::string& entry : journal)
            if (entry.ends_with(":" + hook) || entry.find(':') == std::string::npos) picked.push_back(entry);
        return picked;
    }
    // The asset counterpart of MonoField: the field refers to a source asset, which the composites
    // run as a pooled clone, instead of to a scene component that is entered itself.
    template <class T>
    StateField AssetField(T* asset) {
        StateField field;
        field.SetStateAsset(asset);
        return field;
    }
};

// --- MultiStateComponent

TEST_F(CompositeWorld, WithoutSubStatesItFinishesAfterEnteringItsParallelStates) {
    auto* multi = engine::SceneObject::Create("Multi")->AddComponent<MultiStateComponent>();
    // Neither P nor A finishes by itself, so the finish seen below can only come from the empty
    // list of configured states.
    multi->ParallelStates().emplace_back(Sub("P"));
    multi->AfterParallelStates().emplace_back(Sub("A"));
    multi->Initialize(pool);
    // The listener has to be in place before the enter, because the finish is raised inside
    // CheckoutEnter.
    WatchFinish(multi, "finished");
    multi->CheckoutEnter(actor);
    // The position of "finished" is the point here: both parallel lists are entered, in this
    // order, before the composite reports.
    EXPECT_EQ(Only("AnyEnter"), (Calls{"P:AnyEnter", "A:AnyEnter", "finished"}));
    EXPECT_TRUE(multi->IsFinished());
}

TEST_F(CompositeWorld, EnteredBeforeInitializeItHasNoSubStatesAndFinishesAtOnce) {
    auto* multi = engine::SceneObject::Create("Multi")->AddComponent<MultiStateComponent>();
    // Configured states become sub-states in Initialize, which this test leaves out. S is
    // therefore not entered, and the composite behaves as if its list were empty.
    multi->ConfiguredStates().push_back(MonoField(Sub("S")));
    multi->CheckoutEnter(actor);
    EXPECT_TRUE(multi->IsFinished());
    EXPECT_TRUE(journal.empty());
}

TEST_F(CompositeWorld, AllAndAnyModeWithASubStateFinishingDuringEnter) {
    // The two modes share one setup with fresh states per pass, so the mode is the only difference
    // between the outcomes.
    for (bool any : {false, true}) {
        journal.clear();
        auto* multi = engine::SceneObject::Create("Multi")->AddComponent<MultiStateComponent>();
        multi->SetFinishIfAnyFinish(any);
        InstantState* a = Sub("A");
        // B sits between two unfinished states, so its report arrives while the composite is
        // partway through entering its list.
        InstantState* b = Sub("B", true);
        InstantState* c = Sub("C");
        for (InstantState* s : {a, b, c}) multi->ConfiguredStates().push_back(MonoField(s));
        multi->Initialize(pool);
        multi->CheckoutEnter(actor);
        // In any mode B's report is enough. In all mode B counts as one of three, which leaves A
        // and C outstanding.
        EXPECT_EQ(multi->IsFinished(), any) << "any-mode finishes during enter";
        if (any) continue;
        a->FinishIfNot();
        // Two of three have reported, B during the enter and A now, so the composite must still be
        // waiting for C.
        EXPECT_FALSE(multi->IsFinished());
        c->FinishIfNot();
        EXPECT_TRUE(multi->IsFinished()) << "all-mode: the other two have reported";
        EXPECT_TRUE(a->IsRunning()) << "finished sub-states stay entered";
        multi->CheckoutExit();
        // Only the exit of the composite ends its sub-states; their own finish does not.
        EXPECT_FALSE(a->IsRunning());
    }
}

TEST_F(CompositeWorld, ParallelStatesFinishingNeverFinishTheComposite) {
    auto* multi = engine::SceneObject::Create("Multi")->AddComponent<MultiStateComponent>();
    InstantState* parallel = Sub("P");
    // A finishes during the enter and P finishes later, which covers both moments at which a
    // parallel state could wrongly be counted. S stays unfinished, so the composite has no valid
    // reason to finish.
    InstantState* after = Sub("A", true);
    multi->ParallelStates().emplace_back(parallel);
    multi->AfterParallelStates().emplace_back(after);
    multi->ConfiguredStates().push_back(MonoField(Sub("S")));
    multi->Initialize(pool);
    multi->CheckoutEnter(actor);
    parallel->FinishIfNot();
    EXPECT_FALSE(multi->IsFinished());
    multi->CheckoutExit();
    // On exit the configured states leave first, then the parallel ones, then the after-parallel
    // ones. The parallel lists keep their entry order and are not unwound backwards.
    EXPECT_EQ(Only("AnyExit"), (Calls{"S:AnyExit", "P:AnyExit", "A:AnyExit"}));
}

TEST_F(CompositeWorld, AnAssetListedTwiceRunsAsTwoClonesThatAreReturnedOnExit) {
    JournalActorState* asset = State("Swing");
    auto* multi = engine::SceneObject::Create("Multi")->AddComponent<MultiStateComponent>();
    multi->ConfiguredStates().push_back(AssetField(asset));
    // The same asset is listed a second time on purpose. Each entry needs a clone of its own,
    // since one shared instance could not report two separate finishes.
    multi->ConfiguredStates().push_back(AssetField(asset));
    multi->Initialize(pool);
    // The second run shows that clones are reused. Both are taken from the pool and given back, so
    // the inactive count is 2 again after the exit; creating new ones would have raised it to 4.
    for (int run = 0; run < 2; ++run) {
        multi->CheckoutEnter(actor);
        ASSERT_EQ(multi->InstanceStates().size(), 2u);
        IActorState* first = multi->InstanceStates()[0].get();
        IActorState* second = multi->InstanceStates()[1].get();
        EXPECT_NE(first, second);
        EXPECT_NE(first, static_cast<IActorState*>(asset)) << "the source asset never runs";
        // RealReference leads from a clone back to its source asset, so the clone can be
        // recognised although its pointer differs.
        EXPECT_EQ(first->RealReference(), static_cast<IActorState*>(asset));
        EXPECT_EQ(Active(asset), 2u);
        dynamic_cast<ActorState*>(first)->Finish();
        // One of the two clones has finished. If finishes were counted per asset instead of per
        // clone, the composite would already be done here.
        EXPECT_FALSE(multi->IsFinished());
        dynamic_cast<ActorState*>(second)->Finish();
        EXPECT_TRUE(multi->IsFinished());
        multi->CheckoutExit();
        EXPECT_EQ(Active(asset), 0u);
        EXPECT_EQ(Inactive(asset), 2u);
        // The list of instances is emptied with the exit, so the next enter starts from fresh
        // clones and not from pointers to returned ones.
        EXPECT_TRUE(multi->InstanceStates().empty());
    }
    // Each run adds two enters and two exits, with both clones entered before either one leaves.
    EXPECT_EQ(MachineJournal(), (Calls{"Swing:enter", "Swing:enter", "Swing:exit", "Swing:exit", "Swing:enter",
                                       "Swing:enter", "Swing:exit", "Swing:exit"}));
}

TEST_F(CompositeWorld, AnAssetWithoutAPoolIsLoggedAndNotEntered) {
    engine::LogCapture log;
    auto* multi = engine::SceneObject::Create("Multi")->AddComponent<MultiStateComponent>();
    multi->ConfiguredStates().push_back(AssetField(State("Swing")));
    multi->ConfiguredStates().push_back(MonoField(Sub("S")));
    // Without a pool there is nothing to clone Swing from, while S is a scene component and needs
    // no clone.
    multi->Initialize(nullptr);
    multi->CheckoutEnter(actor);
    // The single instance is S: the asset that could not be cloned is left out and does not hold a
    // null place in the list.
    EXPECT_EQ(multi->InstanceStates().size(), 1u);
    EXPECT_TRUE(MachineJournal().empty());
    EXPECT_TRUE(log.ContainsSubstring("has no ScriptableObjectPool to clone Swing from"));
    multi->CheckoutExit();
}

TEST_F(CompositeWorld, ExtraTransformsGatherStatesButNeverTheCompositeItself) {
    engine::SceneObject* object = engine::SceneObject::Create("Multi");
    InstantState* before = Sub("Before", false, object);
    // The composite is added between Before and After on the same object, so a search of that
    // object comes across the composite too. Taking itself as a sub-state would make it enter
    // itself.
    auto* multi = object->AddComponent<MultiStateComponent>();
    InstantState* afterIt = Sub("After", false, object);
    engine::SceneObject* extras = engine::SceneObject::Create("Extras");
    InstantState* parallel = Sub("Parallel", false, extras);
    // The extra transform for states is the composite's own object, while the parallel states come
    // from a separate one, so a mix-up of the two lists would show.
    multi->SetExtraStatesTransform(object->transform());
    multi->SetExtraParallelStatesTransform(extras->transform());
    multi->Initialize(pool);
    ASSERT_EQ(multi->States().size(), 2u);
    // Gathered states keep the component order of the object, with the composite left out: Before,
    // then After.
    EXPECT_EQ(multi->States()[0].get(), static_cast<IActorState*>(before));
    EXPECT_EQ(multi->States()[1].get(), static_cast<IActorState*>(afterIt));
    ASSERT_EQ(multi->ParallelStates().size(), 1u);
    EXPECT_EQ(multi->ParallelStates()[0].get(), parallel);
    EXPECT_EQ(before->initializations, 1) << "gathered sub-states are initialized with the pool";
    // A repeated Initialize must neither gather the states again nor initialize them a second
    // time, so the count stays at 1.
    multi->Initialize(pool);
    EXPECT_EQ(before->initializations, 1);
    multi->CheckoutEnter(actor);
    EXPECT_TRUE(before->IsRunning() && afterIt->IsRunning() && parallel->IsRunning());
}

TEST_F(CompositeWorld, AListenerThroughTheStateInterfaceIsToldOfTheFinish) {
    auto* multi = engine::SceneObject::Create("Multi")->AddComponent<MultiStateComponent>();
    InstantState* only = Sub("Only");
    multi->ConfiguredStates().push_back(MonoField(only));
    multi->Initialize(pool);
    // The subscription goes through the interface pointer, as an owner that only knows IActorState
    // would make it, and must still reach the finish raised by the concrete component.
    IActorState* asState = multi;
    WatchFinish(asState, "told");
    multi->CheckoutEnter(actor);
    only->FinishIfNot();
    // The label has to be the last entry, because the finish of the only sub-state is what sets
    // off the composite's own.
    EXPECT_EQ(journal.back(), "told");
}

TEST_F(CompositeWorld, RecursiveDataUpdateReachesTheSubStatesOnly) {
    auto* multi = engine::SceneObject::Create("Multi")->AddComponent<MultiStateComponent>();
    InstantState* sub = Sub("S");
    InstantState* parallel = Sub("P");
    multi->ConfiguredStates().push_back(MonoField(sub));
    multi->ParallelStates().emplace_back(parallel);
    multi->Initialize(pool);
    multi->CheckoutEnter(actor);
    // A second actor makes the update visible: the configured state switches to it, while the
    // parallel state keeps the actor it was entered with.
    StrippedActor* other = MakeActor("Other");
    multi->UpdateDataRecursively(other);
    EXPECT_EQ(sub->Main(), other);
    EXPECT_EQ(parallel->Main(), actor);
}

// --- MultiActorState

struct MultiActorWorld : CompositeWorld {
    // The composite asset finds its pool through this key on the entering actor's blackboard,
    // where MultiStateComponent is handed one in Initialize.
    IScriptableObjectPoolCVK* poolKey = MakeKey<IScriptableObjectPoolCVK>("pool");
    MultiActorState* asset = engine::DataAsset::Create<MultiActorState>();

    MultiActorWorld() {
        asset->SetName("Multi");
        asset->SetPoolKey(poolKey);
        auto* board = dynamic_cast<VariableBlackboard*>(actor->VariableBlackboard());
        board->InitializeStandard();
        // The pool is boxed as a reference to its interface, which is the type the key asks for,
        // and not as its concrete class.
        board->SetValueOrCreateNewAndSet(*poolKey,
                                         engine::Boxed::Of(engine::InterfaceRef<IScriptableObjectPool>(pool)));
    }
    // Hands out a pooled clone of the asset. Tests set the asset up before calling this, so that
    // the clone is made from the finished setup.
    MultiActorState* Clone() { return pool->Retrieve(asset); }
};

TEST_F(MultiActorWorld, AllModeFinishesWhenEveryCloneReportedAndExitReturnsThem) {
    JournalActorState* a = State("A");
    JournalActorState* b = State("B");
    // A is listed twice, so three clones are expected from two assets, two of them active for A.
    asset->ActorStates() = {a, b, a};
    MultiActorState* multi = Clone();
    int finishes = 0;
    multi->SubscribeOnStateFinish([&finishes](IActorState*) { ++finishes; });
    multi->CheckoutEnter(actor);
    ASSERT_EQ(multi->InstanceStates().size(), 3u);
    EXPECT_EQ(Active(a), 2u);
    for (const auto& clone : multi->InstanceStates()) {
        // Checked before each report, so the count has to be 0 even when the last clone is about
        // to finish. The third report then raises it to exactly 1.
        EXPECT_EQ(finishes, 0);
        clone->Finish();
    }
    EXPECT_EQ(finishes, 1);
    multi->CheckoutExit();
    EXPECT_TRUE(multi->InstanceStates().empty());
    EXPECT_EQ(Active(a), 0u);
    EXPECT_EQ(Active(b), 0u);
    // The clones leave in the order in which they were entered.
    EXPECT_EQ(MachineJournal(), (Calls{"A:enter", "B:enter", "A:enter", "A:exit", "B:exit", "A:exit"}));
}

TEST_F(MultiActorWorld, WithNoAssetsItNeverFinishesAndAnyModeFinishesOnTheFirstReport) {
    MultiActorState* empty = Clone();
    empty->CheckoutEnter(actor);
    bool emptyFinished = false;
    empty->SubscribeOnStateFinish([&emptyFinished](IActorState*) { emptyFinished = true; });
    EXPECT_FALSE(emptyFinished);
    empty->CheckoutExit();

    // The asset is changed after the first clone was taken, and a second clone is requested to run
    // with the new list and mode.
    asset->ActorStates() = {State("A"), State("B")};
    asset->SetFinishIfAnyFinish(true);
    MultiActorState* any = Clone();
    bool finished = false;
    any->SubscribeOnStateFinish([&finished](IActorState*) { finished = true; });
    any->CheckoutEnter(actor);
    // The second clone reports while the first is still running, so any mode may not depend on the
    // order of the list.
    any->InstanceStates()[1]->Finish();
    EXPECT_TRUE(finished);
}

TEST_F(MultiActorWorld, AMissingPoolIsLoggedAndNothingIsEntered) {
    engine::LogCapture log;
    asset->ActorStates() = {State("A")};
    // With no key there is no way to look the pool up, although the actor's blackboard does hold
    // one.
    asset->SetPoolKey(nullptr);
    asset->CheckoutEnter(actor);
    EXPECT_TRUE(asset->InstanceStates().empty());
    EXPECT_TRUE(log.ContainsSubstring("failed to provide ScriptableObjectPool!"));
    // The exit follows an enter that created no clones, so it has to cope with an empty list.
    asset->CheckoutExit();
}

// --- BranchStates

struct BranchWorld : CompositeWorld {
    boolCVK* key = MakeKey<boolCVK>("armed");
    BranchStates* branch = engine::SceneObject::Create("Branch")->AddComponent<BranchStates>();
    // Filled in the constructor body, because the blackboard is taken from the fixture's actor and
    // is set up there before use.
    IVariableBlackboard* board = nullptr;

    BranchWorld() {
        board = actor->VariableBlackboard();
        dynamic_cast<VariableBlackboard*>(board)->InitializeStandard();
        branch->SetBooleanKey(key);
    }
    // An existing variable is changed in place, which is what a running branch in follow mode
    // reacts to. Only the first call of a test finds none and creates it, so a test that never
    // calls Set runs without the bool.
    void Set(bool value) {
        std::shared_ptr<IVariable<bool>> variable;
        if (key->TryGet(board, variable)) {
            variable->SetValue(value);
        } else {
            board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(value));
        }
    }
};

TEST_F(BranchWorld, AnAssetBranchRunsAsACloneReturnedOnExit) {
    InstantState* onTrue = Sub("T");
    JournalActorState* onFalse = State("F");
    branch->TrueState() = MonoField(onTrue);
    branch->FalseState() = AssetField(onFalse);
    branch->Initialize(pool);
    // The value must be on the blackboard before the enter, since that is when the first branch is
    // chosen.
    Set(false);
    branch->CheckoutEnter(actor);
    IActorState* current = branch->CurrentState();
    ASSERT_NE(current, nullptr);
    // CurrentState is the running clone, so comparing it with the asset fails and RealReference is
    // needed to tell which branch was taken.
    EXPECT_NE(current, static_cast<IActorState*>(onFalse));
    EXPECT_EQ(current->RealReference(), static_cast<IActorState*>(onFalse));
    EXPECT_EQ(Active(onFalse), 1u);
    EXPECT_FALSE(onTrue->IsRunning());
    branch->CheckoutExit();
    // Leaving the branch also gives its clone back: one active before the exit, one inactive after
    // it.
    EXPECT_EQ(Active(onFalse), 0u);
    EXPECT_EQ(Inactive(onFalse), 1u);
    EXPECT_EQ(branch->CurrentState(), nullptr);
    EXPECT_EQ(MachineJournal(), (Calls{"F:enter", "F:exit"}));
}

TEST_F(BranchWorld, FollowModeSwitchesOnEveryRealChange) {
    JournalActorState* onTrue = State("T");
    InstantState* onFalse = Sub("F");
    branch->TrueState() = AssetField(onTrue);
    branch->FalseState() = MonoField(onFalse);
    branch->Initialize(pool);
    Set(true);
    branch->CheckoutEnter(actor);
    // The change arrives while the branch is running, so T must be left and F entered inside this
    // call, with no frame stepped in between.
    Set(false);
    EXPECT_TRUE(onFalse->IsRunning());
    EXPECT_EQ(Active(onTrue), 0u) << "the left clone went back to the pool";
    // Writing the same value again must not leave and re-enter F, so the journal still holds a
    // single F entry.
    Set(false);
    EXPECT_EQ(Only("AnyEnter"), (Calls{"F:AnyEnter"})) << "no change, no switch";
    Set(true);
    EXPECT_FALSE(onFalse->IsRunning());
    EXPECT_EQ(branch->CurrentState()->RealReference(), static_cast<IActorState*>(onTrue));
    // T is entered twice, once at the start and once on the way back, and each time as a clone
    // from the pool. One active clone shows that the first was returned.
    EXPECT_EQ(MachineJournal(), (Calls{"T:enter", "T:exit", "T:enter"}));
    EXPECT_EQ(Active(onTrue), 1u);
    branch->CheckoutExit();
    // F would be entered here if the exit left the branch still listening to the variable.
    Set(false);
    EXPECT_FALSE(onFalse->IsRunning()) << "changes after the exit are not followed";
}

TEST_F(BranchWorld, CommitModeIgnoresChangesWhileRunning) {
    InstantState* onTrue = Sub("T");
    InstantState* onFalse = Sub("F");
    branch->TrueState() = MonoField(onTrue);
    branch->FalseState() = MonoField(onFalse);
    branch->SetCommitOnEnter(true);
    branch->Initialize(pool);
    Set(true);
    branch->CheckoutEnter(actor);
    // The same change that moves a following branch has no effect here, as the choice was made
    // once on enter.
    Set(false);
    EXPECT_TRUE(onTrue->IsRunning());
    EXPECT_FALSE(onFalse->IsRunning());
    branch->CheckoutExit();
    EXPECT_FALSE(onTrue->IsRunning());
}

TEST_F(BranchWorld, TheBranchFinishesWithItsCurrentState) {
    // T finishes as it is entered, so the branch must notice a state that is already done and
    // cannot rely on a later report.
    InstantState* onTrue = Sub("T", true);
    InstantState* onFalse = Sub("F");
    branch->TrueState() = MonoField(onTrue);
    branch->FalseState() = MonoField(onFalse);
    branch->Initialize(pool);
    Set(true);
    branch->CheckoutEnter(actor);
    EXPECT_TRUE(branch->IsFinished()) << "an already finished branch finishes at once";
    branch->CheckoutExit();
    Set(false);
    branch->CheckoutEnter(actor);
    // The second enter has to clear the finish of the first run; F then reports in the ordinary
    // way while running.
    EXPECT_FALSE(branch->IsFinished());
    onFalse->FinishIfNot();
    EXPECT_TRUE(branch->IsFinished());
}

TEST_F(BranchWorld, AMissingBoolIsLoggedAndTheFalseBranchRuns) {
    engine::LogCapture log;
    InstantState* onTrue = Sub("T");
    InstantState* onFalse = Sub("F");
    branch->TrueState() = MonoField(onTrue);
    branch->FalseState() = MonoField(onFalse);
    branch->Initialize(pool);
    // Set was not called, so the key finds no variable. The branch logs this and treats the
    // missing value as false.
    branch->CheckoutEnter(actor);
    EXPECT_TRUE(onFalse->IsRunning());
    EXPECT_TRUE(log.ContainsSubstring("has no bool variable to branch on"));
    branch->CheckoutExit();
}

// --- BranchMonoStateComponent

class TwoWaySwitch : public BranchMonoStateComponent {
public:
    // Read through InitialState, so a test has to assign it before entering the switch.
    IActorState* first = nullptr;
    IActorState* InitialState() const override { return first; }
    // Opens the base's switching call to the tests, which choose the next state themselves and
    // need no condition for it.
    void Switch(IActorState* to) { SwitchStateIfNotEntered(to); }
    static void Describe(engine::TypeBuilder<TwoWaySwitch>& t) { t.Base<BranchMonoStateComponent>(); }

protected:
    // The states are handed over directly by the test, so there is nothing to build from a pool.
    void OnInitialize(IScriptableObjectPool*) override {}
};

TEST_F(CompositeWorld, TheSwitchingBaseRunsOneStateAtATime) {
    engine::RegisterType<TwoWaySwitch>("TwoWaySwitch");
    auto* machine = engine::SceneObject::Create("Switch")->AddComponent<TwoWaySwitch>();
    InstantState* a = Sub("A");
    InstantState* b = Sub("B");
    machine->first = a;
    machine->CheckoutEnter(actor);
    EXPECT_TRUE(a->IsRunning());
    // A is already the current state, so this switch is ignored; the journal at the end holds only
    // one entry of A.
    machine->Switch(a);
    machine->Switch(b);
    EXPECT_FALSE(a->IsRunning());
    // The switch passes no actor. The base has to remember the one it was entered with and hand it
    // on to B.
    EXPECT_EQ(b->Main(), actor);
    machine->CheckoutExit();
    EXPECT_FALSE(b->IsRunning());
    EXPECT_EQ(machine->CurrentState(), nullptr);
    EXPECT_EQ(Only("AnyEnter"), (Calls{"A:AnyEnter", "B:AnyEnter"}));
}

// --- SceneObjectMultiState

TEST_F(CompositeWorld, SceneObjectMultiStateRunsTheStatesOfItsObject) {
    auto* lonely = engine::SceneObject::Create("Lonely")->AddComponent<SceneObjectMultiState>();
    lonely->Initialize(pool);
    lonely->CheckoutEnter(actor);
    // The component finds only itself on its object, does not count itself as a sub-state and
    // therefore has nothing to wait for.
    EXPECT_TRUE(lonely->IsFinished()) << "no other states: finished on enter";

    engine::SceneObject* object = engine::SceneObject::Create("Pair");
    auto* multi = object->AddComponent<SceneObjectMultiState>();
    // The states are added after the composite but before its Initialize, which is when the object
    // is searched for them.
    InstantState* a = Sub("A", false, object);
    InstantState* b = Sub("B", false, object);
    multi->Initialize(pool);
    ASSERT_EQ(multi->InstanceStates().size(), 2u);
    multi->CheckoutEnter(actor);
    a->FinishIfNot();
    EXPECT_FALSE(multi->IsFinished());
    b->FinishIfNot();
    EXPECT_TRUE(multi->IsFinished());
    // As with the other composites, a finished sub-state stays entered until the composite exits.
    EXPECT_TRUE(a->IsRunning());
    multi->CheckoutExit();
    EXPECT_FALSE(a->IsRunning() || b->IsRunning());
}

// Nesting on a real actor: the actor initialises its running composite with
// its own pool, the composite initialises the branch inside it, and the
// actor's begin and stop run the whole tree.
TEST_F(BranchWorld, CompositesNestUnderAnActorThatInitialisesThemWithItsPool) {
    auto* poolKey = MakeKey<IScriptableObjectPoolCVK>("pool");
    board->SetValueOrCreateNewAndSet(*poolKey, engine::Boxed::Of(engine::InterfaceRef<IScriptableObjectPool>(pool)));
    // The actor gets the key under which the pool was just stored, so it can look the pool up and
    // pass it down the tree.
    actor->SetPoolFields(true, poolKey, nullptr);
    JournalActorState* guard = State("Guard");
    JournalActorState* rest = State("Rest");
    branch->TrueState() = AssetField(guard);
    branch->FalseState() = AssetField(rest);
    auto* multi = engine::SceneObject::Create("Brain")->AddComponent<MultiStateComponent>();
    // A composite is itself a state, so the branch is listed like any plain sub-state. The guard
    // and rest clones thus sit two levels below the actor.
    multi->ConfiguredStates().push_back(MonoField(branch));
    multi->ConfiguredStates().push_back(MonoField(Sub("Look")));
    actor->runningStates().push_back(MonoField(multi));
    Set(true);

    // Initializing the actor alone has to reach both levels, as the test calls Initialize on
    // neither the composite nor the branch.
    actor->InitializeIfNot();
    EXPECT_TRUE(multi->IsInitialized());
    EXPECT_TRUE(branch->IsInitialized());
    actor->BeginIfNot();
    EXPECT_EQ(branch->Main(), actor);
    EXPECT_EQ(Active(guard), 1u);
    // The change reaches the nested branch directly through the blackboard, with no help from the
    // composite above it.
    Set(false);
    EXPECT_EQ(Active(guard), 0u);
    EXPECT_EQ(Active(rest), 1u);
    actor->StopIfNot();
    EXPECT_EQ(Active(rest), 0u);
    EXPECT_FALSE(multi->IsRunning() || branch->IsRunning());
    // Look is missing from this list because it is a scene state and writes to the fixture's own
    // journal.
    EXPECT_EQ(MachineJournal(), (Calls{"Guard:enter", "Guard:exit", "Rest:enter", "Rest:exit"}));
}

} // namespace
} // namespace kestrun
