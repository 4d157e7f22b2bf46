// The ready-made machines: every decision road of the activation, living,
// body and mind machines, run by the real machine component on an actor
// with a real blackboard.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/actors/ready_made/ability_body_smc.h"
#include "framework/actors/ready_made/ability_mind_smc.h"
#include "framework/actors/ready_made/activation_state_machine.h"
#include "framework/actors/ready_made/character_smc_vbos.h"
#include "framework/actors/ready_made/living_smc.h"
#include "../machine_test_support.h"

namespace kestrun {
namespace {

using test_support::Calls;
using test_support::MonoField;
using test_support::RecordingState;
using Path = std::vector<std::string>;

// Hears every code transition through the machine's own hook.
class HeardLivingSMC : public VariableBasedLivingSMC {
public:
    // Each entry reads "from>to". Entering the first state is not heard, so the lists begin with
    // "Initial>Alive", whereas the path of the world also holds "Initial".
    Path heard;
    // Names the base for the engine's type registry; ReadyMadeWorld registers the type through
    // this.
    static void Describe(engine::TypeBuilder<HeardLivingSMC>& t) { t.Base<VariableBasedLivingSMC>(); }

protected:
    void OnTransition(IMainBehaviour* main, IActorState* from, IActorState* to) override {
        (void)main;
        // Both states are dereferenced unchecked, which relies on the hook being called for moves
        // between two states and not for the first entry.
        heard.push_back(from->name() + ">" + to->name());
    }
};

// Common ground of all machine tests: it makes keys, slots and machines, starts one machine and
// records where it goes. The two records differ: the journal holds the calls the states receive,
// the path the names of the states entered.
struct ReadyMadeWorld : test_support::MachineWorld {
    Calls journal;
    Path path;

    // Runs before the members of derived worlds are initialised, so the type is already known when
    // LivingWorld creates its machine.
    ReadyMadeWorld() { engine::RegisterType<HeardLivingSMC>("HeardLivingSMC"); }

    static boolCVK* Key(const std::string& id) { return test_support::MakeKey<boolCVK>(id); }
    // Writes without evaluating, so several flags can change before the machine looks at them. A
    // variable not yet on the blackboard is created.
    void Set(boolCVK* key, bool value) {
        actor->VariableBlackboard()->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(value));
    }
    // Sets the flag and evaluates the running machine.
    void Flip(boolCVK* key, bool value) {
        // The order matters: the evaluation must see the new value. Start has to come first, since
        // running is null until then.
        Set(key, value);
        running->Evaluate();
    }
    bool Read(boolCVK* key) { return key->Get(actor->VariableBlackboard())->Value(); }
    // The state gets a pointer to this world's journal, so all slots of one world write into one
    // ordered list.
    StateField Slot(const std::string& name) { return MonoField(MakeState(name, &journal)); }
    template <class M>
    M* Machine() {
        auto* machine = engine::SceneObject::Create("Machine")->AddComponent<M>();
        // Manual update leaves the timing to the tests: the machine moves on start and on an
        // explicit Evaluate.
        machine->SetManualUpdate(true);
        return machine;
    }
    // The machine last started.
    StateMachineComponent* running = nullptr;

    void Start(StateMachineComponent* machine) {
        running = machine;
        // Some tests initialize the machine themselves to check what that fixes, and a second
        // Initialize would be refused with a log message.
        if (!machine->IsInitialized()) machine->Initialize(pool);
        // Subscribed before the enter, because the first state and the moves chained onto it
        // belong to the path. Starting the same machine twice would add a second listener and
        // double the names.
        machine->StateMachine().onStateTransition.Subscribe(
            [this](IActorState*, IActorState* to, IActorStateTransition*) { path.push_back(to->name()); });
        machine->CheckoutEnter(actor);
    }
    // The path since the last look.
    Path Moves() {
        // Copies and then clears, so each check sees just the moves since the previous one.
        Path moves = path;
        path.clear();
        return moves;
    }
    static std::string Current(StateMachineComponent* machine) {
        IActorState* current = machine->StateMachine().CurrentState();
        return current == nullptr ? "none" : current->name();
    }
    static void Finish(StateMachineComponent* machine) {
        // Works for slots filled through Slot, whose states are MonoStateComponents. The cast is
        // not checked, so a state from an asset has to be finished directly.
        dynamic_cast<MonoStateComponent*>(machine->StateMachine().CurrentState())->FinishIfNot();
        // Finishing only marks the state as done; the evaluation is what follows the road out of
        // it.
        machine->Evaluate();
    }
    int Enters(const std::string& state) const {
        // Counts over the world's whole life, since Moves clears the path but not the journal.
        return static_cast<int>(std::count(journal.begin(), journal.end(), state + ":ActorEnter"));
    }
};

// --- activation

struct ActivationWorld : ReadyMadeWorld {
    boolCVK* shouldBeActive = Key("ShouldBeActive");
    BooleanBasedActivationStateMachineComponent* machine = Machine<BooleanBasedActivationStateMachineComponent>();

    ActivationWorld() {
        machine->InitialStateSlot() = Slot("Initial");
        machine->ActivatingSlot() = Slot("Activating");
        machine->ActivatedSlot() = Slot("Activated");
        machine->DeactivatingSlot() = Slot("Deactivating");
        machine->DeactivatedSlot() = Slot("Deactivated");
        machine->RevertActivatingSlot() = Slot("RevertActivating");
        machine->RevertDeactivatingSlot() = Slot("RevertDeactivating");
        machine->SetShouldBeActiveKey(shouldBeActive);
    }
    // The bool and the modes must be in place before Start, because the machine already leaves the
    // initial state during the start.
    void StartWith(bool b, InitialActivatedShouldBeActiveMode on, InitialDeactivatedShouldBeActiveMode off) {
        Set(shouldBeActive, b);
        machine->SetInitialModes(on, off);
        Start(machine);
    }
    void Turn(bool b) { Flip(shouldBeActive, b); }
};

using On = InitialActivatedShouldBeActiveMode;
using Off = InitialDeactivatedShouldBeActiveMode;

// Each test runs inside its own world. The table tests ignore it and build one world per row.
struct ActivationFixture : ActivationWorld, ::testing::Test {};

TEST_F(ActivationFixture, TheInitialStateLeadsByTheBoolAndTheModes) {
    // The start path is what happens without any finishing; afterFinish is the state reached once
    // the current state ends.
    struct Case {
        bool b;
        On on;
        Off off;
        Path start;
        std::string afterFinish;
    };
    // The mode that does not apply to the row's bool is set to the opposite kind. In the first row
    // true leads to Activated while the other mode says Deactivating, so reading the wrong mode
    // would change the path.
    const std::vector<Case> cases = {
        {true, On::ShouldBeActiveMeansActivated, Off::FalseShouldBeActiveMeansDeactivating,
         {"Initial", "Activated"}, "Activated"},
        {true, On::ShouldBeActiveMeansActivating, Off::FalseShouldBeActiveMeansDeactivated,
         {"Initial", "Activating"}, "Activated"},
        {false, On::ShouldBeActiveMeansActivating, Off::FalseShouldBeActiveMeansDeactivated,
         {"Initial", "Deactivated"}, "Deactivated"},
        {false, On::ShouldBeActiveMeansActivated, Off::FalseShouldBeActiveMeansDeactivating,
         {"Initial", "Deactivating"}, "Deactivated"},
    };
    for (const Case& c : cases) {
        ActivationWorld world;
        world.StartWith(c.b, c.on, c.off);
        EXPECT_EQ(world.Moves(), c.start) << "b = " << c.b;
        // In the rows that start settled this finishes a resting state, which must stay where it
        // is. In the others it completes the transition.
        Finish(world.machine);
        EXPECT_EQ(Current(world.machine), c.afterFinish) << "b = " << c.b;
    }
}

TEST_F(ActivationFixture, TurningTheBoolWhileActivatingRevertsAndContinues) {
    StartWith(true, On::ShouldBeActiveMeansActivating, Off::FalseShouldBeActiveMeansDeactivated);
    Moves();
    // Each turn evaluates at once while the current state is unfinished, so the machine swings
    // between the two states instead of settling.
    Turn(false);
    Turn(true);
    Turn(false);
    EXPECT_EQ(Moves(), (Path{"RevertActivating", "Activating", "RevertActivating"}));
    Finish(machine);
    EXPECT_EQ(Moves(), (Path{"Deactivated"})) << "a finished revert ends deactivated";
    // From Deactivated the bool starts a plain activation again; the earlier revert leaves nothing
    // behind.
    Turn(true);
    Finish(machine);
    EXPECT_EQ(Moves(), (Path{"Activating", "Activated"}));
}

TEST_F(ActivationFixture, TurningTheBoolWhileDeactivatingRevertsAndContinues) {
    StartWith(true, On::ShouldBeActiveMeansActivated, Off::FalseShouldBeActiveMeansDeactivated);
    Moves();
    Turn(false);
    Turn(true);
    EXPECT_EQ(Moves(), (Path{"Deactivating", "RevertDeactivating"}));
    // The bool is true again, so the finished revert returns to Activated and the next false
    // starts a new deactivation.
    Finish(machine);
    EXPECT_EQ(Moves(), (Path{"Activated"})) << "a finished revert ends activated";
    Turn(false);
    Turn(true);
    // The third turn interrupts the revert, which leads back into Deactivating. Finishing that
    // state is what settles the machine.
    Turn(false);
    Finish(machine);
    EXPECT_EQ(Moves(), (Path{"Deactivating", "RevertDeactivating", "Deactivating", "Deactivated"}));
}

TEST_F(ActivationFixture, AMissingBoolReadsAsFalse) {
    // Sets the modes directly, since StartWith would write the very variable that has to be
    // missing.
    machine->SetInitialModes(On::ShouldBeActiveMeansActivated, Off::FalseShouldBeActiveMeansDeactivated);
    engine::LogCapture log;
    Start(machine);
    EXPECT_EQ(Current(machine), "Deactivated");
}

TEST_F(ActivationFixture, StateAssetsRunAsClonesAndAnImmediateEmptySlotPassesThrough) {
    auto* activating = State("ActivatingAsset");
    // The constructor already filled this slot with a component state, so a new field replaces it
    // before the asset is set.
    machine->ActivatingSlot() = StateField();
    machine->ActivatingSlot().SetStateAsset(activating);
    machine->ActivatedSlot() = StateField();
    // With the immediate flag the empty state needs no finish: the machine may leave it as soon as
    // the bool asks for it.
    machine->ActivatedSlot().SetEmpty(true, "ActivatedEmpty");
    StartWith(true, On::ShouldBeActiveMeansActivating, Off::FalseShouldBeActiveMeansDeactivated);
    IActorState* clone = machine->StateMachine().CurrentState();
    // Asserted, because the rest of the test is about the copy: the machine runs a pooled clone,
    // and RealReference leads back to the asset.
    ASSERT_NE(clone, activating);
    EXPECT_EQ(clone->RealReference(), activating);
    // Finish of the world would cast to MonoStateComponent, which this clone need not be, so the
    // test finishes and evaluates by hand.
    dynamic_cast<ActorState*>(clone)->Finish();
    machine->Evaluate();
    EXPECT_EQ(Current(machine), "ActivatedEmpty");
    EXPECT_EQ(Active(activating), 0u) << "the clone went back to the pool";
    // One evaluation is enough to leave the empty state for Deactivating.
    Turn(false);
    EXPECT_EQ(Current(machine), "Deactivating");
}

// --- living

struct LivingWorld : ReadyMadeWorld {
    boolCVK* shouldDie = Key("ShouldDie");
    boolCVK* isDead = Key("IsDead");
    boolCVK* isBusyReviving = Key("IsBusyReviving");
    boolCVK* isAfterlife = Key("IsAfterlife");
    boolCVK* isBusyDying = Key("IsBusyDying");
    HeardLivingSMC* machine = Machine<HeardLivingSMC>();

    LivingWorld() {
        machine->InitialStateSlot() = Slot("Initial");
        machine->StartFromAfterlifeAliveSlot() = Slot("FromAfterlifeAlive");
        machine->StartFromAfterlifeDeadSlot() = Slot("FromAfterlifeDead");
        machine->AliveSlot() = Slot("Alive");
        machine->DyingSlot() = Slot("Dying");
        machine->DeadSlot() = Slot("Dead");
        machine->ReviveSlot() = Slot("Revive");
        machine->StartAfterlifeSlot() = Slot("StartAfterlife");
        machine->ShouldDie().Key = shouldDie;
        machine->IsDead().Key = isDead;
        machine->IsBusyReviving().Key = isBusyReviving;
        machine->IsAfterlife().Key = isAfterlife;
        machine->IsBusyDying().Key = isBusyDying;
        // Every flag exists and is false from the start, so a test sets just those it needs. Set
        // is used because no machine is running yet.
        for (boolCVK* key : {shouldDie, isDead, isBusyReviving, isAfterlife, isBusyDying}) Set(key, false);
    }
};

struct LivingFixture : LivingWorld, ::testing::Test {};

// The start alone passes through several states. A dead actor goes through Dead, and there
// shouldDie picks the afterlife or a revival; a living one goes straight to Revive.
TEST_F(LivingFixture, AfterlifeStartsChainInOneEvaluation) {
    struct Case {
        bool dead, shouldDie;
        Path path;
    };
    const std::vector<Case> cases = {
        {true, true, {"Initial", "FromAfterlifeDead", "Dead", "StartAfterlife"}},
        {true, false, {"Initial", "FromAfterlifeDead", "Dead", "Revive"}},
        {false, false, {"Initial", "FromAfterlifeAlive", "Revive"}},
    };
    for (const Case& c : cases) {
        LivingWorld world;
        world.Set(world.isAfterlife, true);
        world.Set(world.isDead, c.dead);
        world.Set(world.shouldDie, c.shouldDie);
        // Holds the machine in Revive. Otherwise the chain would run on to Alive in the same
        // evaluation and the paths would be longer.
        world.Set(world.isBusyReviving, true);
        world.Start(world.machine);
        EXPECT_EQ(world.Moves(), c.path) << "dead = " << c.dead << ", should die = " << c.shouldDie;
    }
}

TEST_F(LivingFixture, ReviveFromTheAfterlifeEndsAliveOnceNotBusy) {
    Set(isAfterlife, true);
    Set(isBusyReviving, true);
    Start(machine);
    Moves();
    // The busy flag was the one thing holding the machine in Revive, so clearing it completes the
    // revival.
    Flip(isBusyReviving, false);
    EXPECT_EQ(Moves(), (Path{"Alive"}));
}

TEST_F(LivingFixture, ALifeGoesThroughDyingDeadAndRevive) {
    Start(machine);
    EXPECT_EQ(Moves(), (Path{"Initial", "Alive"}));
    // Set first, without an evaluation, so the machine stops in Dying. With the flag clear, dying
    // could pass through to Dead in one go.
    Set(isBusyDying, true);
    Flip(shouldDie, true);
    Flip(isBusyDying, false);
    EXPECT_EQ(Moves(), (Path{"Dying", "Dead"}));
    machine->Evaluate();
    EXPECT_TRUE(Moves().empty()) << "dead stays dead while it should die";
    // The same arrangement for the way back: Revive is held until its busy flag clears.
    Set(isBusyReviving, true);
    Flip(shouldDie, false);
    Flip(isBusyReviving, false);
    EXPECT_EQ(Moves(), (Path{"Revive", "Alive"}));
    // Covers the whole life, including the moves already taken out of the path, and proves the
    // source of each one.
    EXPECT_EQ(machine->heard, (Path{"Initial>Alive", "Alive>Dying", "Dying>Dead", "Dead>Revive", "Revive>Alive"}));
}

TEST_F(LivingFixture, ShouldDieAtStartIsDeadAtOnceAndTheAfterlifeHasNoWayOut) {
    // An actor that should die before it ever lived skips Dying: Initial leads directly to Dead.
    Set(shouldDie, true);
    Start(machine);
    EXPECT_EQ(Moves(), (Path{"Initial", "Dead"}));
    Flip(isAfterlife, true);
    EXPECT_EQ(Moves(), (Path{"StartAfterlife"}));
    // Clears the flags one by one with an evaluation after each, so no combination on the way out
    // of death reopens a road.
    for (boolCVK* key : {shouldDie, isAfterlife, isDead}) Flip(key, false);
    EXPECT_EQ(Current(machine), "StartAfterlife");
}

TEST_F(LivingFixture, MissingVariablesReadAsFalse) {
    // Points all five fields at keys that were never written. The variables set by the constructor
    // remain on the blackboard but are no longer looked at.
    for (auto* field : {&machine->ShouldDie(), &machine->IsDead(), &machine->IsBusyReviving(), &machine->IsAfterlife(),
                        &machine->IsBusyDying()})
        field->Key = Key("Unset");
    engine::LogCapture log;
    Start(machine);
    EXPECT_EQ(Moves(), (Path{"Initial", "Alive"}));
}

// --- body

struct BodyWorld : ReadyMadeWorld {
    boolCVK* isOnGround = Key("IsOnGround");
    boolCVK* canUse = Key("CanAndShouldUseAbility");
    boolCVK* disableTrigger = Key("DisableTrigger");
    boolCVK* isBusyDisabled = Key("IsBusyDisabled");
    VariableBasedAbilityCharacterBodySMC* machine = Machine<VariableBasedAbilityCharacterBodySMC>();

    BodyWorld() {
        machine->LocomotionSlot() = Slot("Locomotion");
        machine->AirborneSlot() = Slot("Airborne");
        machine->AbilitySlot() = Slot("Ability");
        machine->DisabledSlot() = Slot("Disabled");
        machine->IsOnGround().Key = isOnGround;
        machine->CanAndShouldUseAbility().Key = canUse;
        machine->DisableTrigger().Key = disableTrigger;
        machine->IsBusyDisabled().Key = isBusyDisabled;
        // On the ground and with the other flags false, the machine starts in Locomotion.
        Set(isOnGround, true);
        for (boolCVK* key : {canUse, disableTrigger, isBusyDisabled}) Set(key, false);
        Start(machine);
        // Drops the start, so each body test begins in Locomotion with an empty path.
        Moves();
    }
};

struct BodyFixture : BodyWorld, ::testing::Test {};

TEST_F(BodyFixture, GroundDecidesLocomotionOrAirborne) {
    Flip(isOnGround, false);
    Flip(isOnGround, true);
    EXPECT_EQ(Moves(), (Path{"Airborne", "Locomotion"}));
}

TEST_F(BodyFixture, TheAbilityEndsOnTheGroundOrInTheAir) {
    Flip(canUse, true);
    // A second evaluation with the flag still set, which would count as another enter if the state
    // were re-entered.
    machine->Evaluate();
    EXPECT_EQ(Enters("Ability"), 1) << "a held ability decision never restarts the ability";
    Flip(canUse, false);
    // Not evaluated here, so the machine stays in Locomotion and next goes straight to Ability,
    // although the actor is already off the ground. Where the ability ends then depends on the
    // ground.
    Set(isOnGround, false);
    Flip(canUse, true);
    Flip(canUse, false);
    EXPECT_EQ(Moves(), (Path{"Ability", "Locomotion", "Ability", "Airborne"}));
}

TEST_F(BodyFixture, TheDisableTriggerFiresOnceAndIsUsedUp) {
    // Keeps the machine in Disabled; when not busy it would leave again in the same evaluation.
    Set(isBusyDisabled, true);
    Flip(disableTrigger, true);
    EXPECT_EQ(Moves(), (Path{"Disabled"}));
    // Reading the trigger resets it, so one set fires one time.
    EXPECT_FALSE(Read(disableTrigger));
    Flip(canUse, true);
    EXPECT_EQ(Current(machine), "Disabled") << "no ability while busy disabled";
    // The ability flag must be off first, since a held ability is decided before the trigger and
    // would keep it from being read.
    Set(canUse, false);
    Flip(disableTrigger, true);
    // Already disabled, so the second trigger causes no new enter, yet it is still used up.
    EXPECT_EQ(Enters("Disabled"), 1);
    EXPECT_FALSE(Read(disableTrigger)) << "the trigger is read, even when it leads nowhere";
    Flip(isBusyDisabled, false);
    EXPECT_EQ(Moves(), (Path{"Locomotion"}));
}

TEST_F(BodyFixture, AHeldAbilityWinsOverTheDisableTriggerWhichStaysSet) {
    // Both flags are on the blackboard before the single evaluation, so the result shows their
    // rank and not their timing.
    Set(canUse, true);
    Flip(disableTrigger, true);
    EXPECT_EQ(Moves(), (Path{"Ability"}));
    EXPECT_TRUE(Read(disableTrigger));
    machine->Evaluate();
    EXPECT_EQ(Current(machine), "Ability");
    EXPECT_TRUE(Read(disableTrigger)) << "the refused re-entry to ability stops the walk before the trigger";
    // One evaluation makes two moves: the kept trigger leads to Disabled, and with no busy flag
    // set that state passes on to Locomotion.
    Flip(canUse, false);
    EXPECT_EQ(Moves(), (Path{"Disabled", "Locomotion"})) << "the kept trigger fires once the ability is off";
}

// --- mind

struct MindWorld : ReadyMadeWorld {
    boolCVK* hasMoveTarget = Key("HasMoveTarget");
    boolCVK* canUse = Key("CanAndShouldUseAbility");
    boolCVK* isDisabled = Key("IsDisabled");
    VariableBasedAbilityCharacterMindSMC* machine = Machine<VariableBasedAbilityCharacterMindSMC>();

    // Leaves both disabled slots empty. A test that needs them must fill them before Start,
    // because the machine settles its roads when it initializes.
    MindWorld() {
        machine->NothingSlot() = Slot("Nothing");
        machine->MoveSlot() = Slot("Move");
        machine->AbilitySlot() = Slot("Ability");
        machine->HasMoveTarget().Key = hasMoveTarget;
        machine->CanAndShouldUseAbility().Key = canUse;
        machine->IsDisabled().Key = isDisabled;
        for (boolCVK* key : {hasMoveTarget, canUse, isDisabled}) Set(key, false);
    }
};

struct MindFixture : MindWorld, ::testing::Test {};

// The machine enters Move first in any case; without a target it drops to Nothing within the same
// start.
TEST_F(MindFixture, StartsMovingAndFollowsTheMoveTargets) {
    Start(machine);
    EXPECT_EQ(Moves(), (Path{"Move", "Nothing"}));
    Flip(hasMoveTarget, true);
    Flip(hasMoveTarget, false);
    EXPECT_EQ(Moves(), (Path{"Move", "Nothing"}));
}

TEST_F(MindFixture, AfterAnAbilityItMovesWithTargetsAndRestsWithout) {
    Set(hasMoveTarget, true);
    Start(machine);
    Moves();
    Flip(canUse, true);
    Flip(canUse, false);
    // Changed without an evaluation. A flip would send the machine from Move to Nothing before the
    // second ability and add a name to the path.
    Set(hasMoveTarget, false);
    Flip(canUse, true);
    Flip(canUse, false);
    EXPECT_EQ(Moves(), (Path{"Ability", "Move", "Ability", "Nothing"}));
}

TEST_F(MindFixture, DisabledGoesThroughDisabledToNothingWhenThatSlotIsSet) {
    machine->DisabledSlot() = Slot("Disabled");
    machine->DisabledToNothingSlot() = Slot("DisabledToNothing");
    Set(hasMoveTarget, true);
    Start(machine);
    Moves();
    Flip(isDisabled, true);
    // Three moves follow from this one evaluation: through DisabledToNothing to Nothing, and on to
    // Move because a target is still set.
    Flip(isDisabled, false);
    EXPECT_EQ(Moves(), (Path{"Disabled", "DisabledToNothing", "Nothing", "Move"}));
}

TEST_F(MindFixture, DisabledGoesStraightToNothingWithoutTheSecondSlot) {
    machine->DisabledSlot() = Slot("Disabled");
    Start(machine);
    Moves();
    Flip(isDisabled, true);
    Flip(isDisabled, false);
    EXPECT_EQ(Moves(), (Path{"Disabled", "Nothing"}));
}

TEST_F(MindFixture, WithoutADisabledSlotAtInitializeItIsNeverDisabled) {
    Set(hasMoveTarget, true);
    // Initializes while the disabled slot is empty. Start then skips its own Initialize, so the
    // slot filled on the next line comes too late to count.
    machine->Initialize(pool);
    machine->DisabledSlot() = Slot("Disabled");
    Start(machine);
    Moves();
    Flip(isDisabled, true);
    EXPECT_EQ(Current(machine), "Move");
    // The enter count also rules out a short visit to Disabled that ended in Move again.
    EXPECT_EQ(Enters("Disabled"), 0);
}

// --- what the four share

struct ReadyMadeFixture : ReadyMadeWorld, ::testing::Test {};

// The slots are filled in another order than the expected one, so the journal shows the order kept
// by the machine and not that of the assignments.
TEST_F(ReadyMadeFixture, EachMachineInitializesItsListedSlotsInOrder) {
    auto* activation = Machine<BooleanBasedActivationStateMachineComponent>();
    int made = 0;
    // The names carry the position in this list: A0 is Activated, A2 Initial and A6 Deactivating.
    // The expected A2, A6, A1, A4, A0, A3, A5 therefore starts with Initial and Deactivating.
    for (StateField* slot :
         {&activation->ActivatedSlot(), &activation->DeactivatedSlot(), &activation->InitialStateSlot(),
          &activation->RevertActivatingSlot(), &activation->ActivatingSlot(),
          &activation->RevertDeactivatingSlot(), &activation->DeactivatingSlot()})
        *slot = Slot("A" + std::to_string(made++));
    // The initial slot is filled too, but LInitial does not appear among the expected calls; the
    // list of this machine starts at Alive.
    auto* living = Machine<VariableBasedLivingSMC>();
    living->InitialStateSlot() = Slot("LInitial");
    living->AliveSlot() = Slot("LAlive");
    living->DyingSlot() = Slot("LDying");
    living->DeadSlot() = Slot("LDead");
    living->ReviveSlot() = Slot("LRevive");
    auto* body = Machine<VariableBasedAbilityCharacterBodySMC>();
    // Filled from last to first, the exact reverse of the order expected for the body.
    body->DisabledSlot() = Slot("BDisabled");
    body->AbilitySlot() = Slot("BAbility");
    body->AirborneSlot() = Slot("BAirborne");
    body->LocomotionSlot() = Slot("BLocomotion");
    auto* mind = Machine<VariableBasedAbilityCharacterMindSMC>();
    mind->MoveSlot() = Slot("MMove");
    mind->AbilitySlot() = Slot("MAbility");
    mind->DisabledSlot() = Slot("MDisabled");
    for (StateMachineComponent* machine : std::vector<StateMachineComponent*>{activation, living, body, mind}) {
        EXPECT_TRUE(machine->HideStateMachine());
        // Initialized one after another, so the calls of each machine form one block in the shared
        // journal.
        machine->Initialize(pool);
    }
    EXPECT_EQ(journal, (Calls{"A2:Initialize", "A6:Initialize", "A1:Initialize", "A4:Initialize", "A0:Initialize",
                              "A3:Initialize", "A5:Initialize", "LAlive:Initialize", "LDying:Initialize",
                              "LDead:Initialize", "LRevive:Initialize", "BLocomotion:Initialize",
                              "BAirborne:Initialize", "BAbility:Initialize", "BDisabled:Initialize"}))
        << "the mind initializes none of its slots";
}

TEST_F(ReadyMadeFixture, ASecondInitializeIsRefused) {
    auto* machine = Machine<HeardLivingSMC>();
    machine->InitialStateSlot() = Slot("Initial");
    machine->AliveSlot() = Slot("Alive");
    machine->Initialize(pool);
    // Created after the first Initialize, so the message it holds comes from the second.
    engine::LogCapture log;
    machine->Initialize(pool);
    EXPECT_TRUE(log.Contains("This Machine is already initialized something is wrong!"));
    // The machine still runs after the refusal, and a single heard move shows that nothing was set
    // up twice.
    Start(machine);
    EXPECT_EQ(machine->heard, (Path{"Initial>Alive"}));
}

} // namespace
} // namespace kestrun

namespace kestrun {
namespace {

TEST(CharacterOverriders, InstallTheirFieldsInOrderAndLeavePresentVariablesAlone) {
    test_support::World world;
    StrippedActor* owner = world.MakeActor("Owner");
    auto* board = dynamic_cast<VariableBlackboard*>(owner->VariableBlackboard());
    // The blackboard must know where to look for overriders before the actor is initialized, as
    // their variables are installed then.
    board->SetOverriderLocation(owner->transform());
    auto* body = owner->sceneObject()->AddComponent<BodySMCVBO>();
    // Matches the list of fields by index: the first id names the key of the first field. The same
    // order is expected of the installed variables.
    const std::vector<std::string> ids = {"IsOnGround", "CanAndShouldUseAbility", "IsBusyUsingAbility", "IsDisabled"};
    std::vector<VariableCreateField<boolCVK, bool>*> fields = {&body->IsOnGround(), &body->CanAndShouldUseAbility(),
                                                               &body->IsBusyUsingAbility(), &body->IsDisabled()};
    for (size_t i = 0; i < fields.size(); ++i) fields[i]->Key = test_support::MakeKey<boolCVK>(ids[i]);
    body->IsOnGround().InitialValue = true;
    auto* character = owner->sceneObject()->AddComponent<CharacterControllerVBO>();
    engine::SceneObject* sword = engine::SceneObject::Create("Sword");
    character->CharacterTemplate().Key = test_support::MakeKey<SceneObjectCVK>("Template");
    character->AssignedLeftWeapon().Key = test_support::MakeKey<SceneObjectCVK>("Left");
    character->AssignedRightWeapon().Key = test_support::MakeKey<SceneObjectCVK>("Right");
    // One weapon gets an object while the other fields keep their default, so the check below
    // shows that the value itself arrives with the key.
    character->AssignedRightWeapon().InitialValue = sword;
    // Runs the overriders. Keys and initial values must be set before this, since the variables
    // are created from them.
    owner->InitializeIfNot();
    std::vector<std::string> installed;
    // Collects the ids in the dictionary's own order, so the comparison covers the order of both
    // overriders and of the fields within each.
    for (const auto& [id, variable] : board->StringKeyDictionary()) installed.push_back(id);
    EXPECT_EQ(installed, (std::vector<std::string>{"IsOnGround", "CanAndShouldUseAbility", "IsBusyUsingAbility",
                                                   "IsDisabled", "Template", "Left", "Right"}));
    auto onGround = fields[0]->Key->Get(board);
    EXPECT_TRUE(onGround->Value());
    EXPECT_EQ(character->AssignedRightWeapon().Key->Get(board)->Value().get(), sword);
    // Set to the opposite of the initial value, so a second application that wrote again would
    // turn it back to true.
    onGround->SetValue(false);
    body->ApplyOverrides(*board);
    EXPECT_FALSE(onGround->Value()) << "a present key is left alone";
}

} // namespace
} // namespace kestrun
