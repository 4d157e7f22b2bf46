// State components: the hook sequence by kind of main, insertion options,
// misuse texts, finishing and the don't-enter options.

#include <gtest/gtest.h>

#include "../actors_test_support.h"
#include "engine/core/diagnostics/debug.h"

namespace kestrun {
namespace {

using test_support::Calls;
using test_support::World;

// None stands for entering with a null main, which a state must accept.
enum class MainKind { Actor, Unit, Custom, None };

// The calls are compared as whole sequences, so order matters and an extra hook fails the case
// just as a missing one does.
struct HookCase {
    const char* label;
    MainKind kind;
    Calls enter;
    Calls exit;
};

class HookSequence : public testing::TestWithParam<HookCase> {};

TEST_P(HookSequence, EnterAndExitRunTheHooksOfTheMainKind) {
    World world;
    // Stays null for MainKind::None, which is the value that case is about.
    IMainBehaviour* main = nullptr;
    switch (GetParam().kind) {
    case MainKind::Actor: main = world.MakeActor("Main"); break;
    case MainKind::Unit: main = world.MakeUnit("Main"); break;
    case MainKind::Custom: main = world.MakeCustomMain("Main"); break;
    case MainKind::None: break;
    }
    // The name must be S, because the recorded calls carry it as their prefix and the table spells
    // it out.
    auto* state = world.MakeState("S");
    state->CheckoutEnter(main);
    EXPECT_EQ(state->own, GetParam().enter);
    EXPECT_TRUE(state->IsRunning());
    // Cleared so that the exit sequence is compared by itself.
    state->own.clear();
    state->CheckoutExit();
    EXPECT_EQ(state->own, GetParam().exit);
    EXPECT_FALSE(state->IsRunning());
}

// Insertion hooks come first, then the enter hooks, ending with AnyEnter. The custom main owns a
// blackboard but is neither actor nor unit, so it gets NonMainEnter and still AnyMainEnter; a null
// main gets NonMainEnter without AnyMainEnter. Exits follow the order of the enters and have no
// insertion part.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HookSequence,
    testing::Values(
        HookCase{"Actor",
                 MainKind::Actor,
                 {"S:FromBBOwner", "S:FromActor", "S:FromAny", "S:BBMainEnter", "S:ActorEnter", "S:AnyMainEnter",
                  "S:AnyEnter"},
                 {"S:BBMainExit", "S:ActorExit", "S:AnyMainExit", "S:AnyExit"}},
        HookCase{"Unit",
                 MainKind::Unit,
                 {"S:FromUnit", "S:FromAny", "S:UnitEnter", "S:AnyMainEnter", "S:AnyEnter"},
                 {"S:UnitExit", "S:AnyMainExit", "S:AnyExit"}},
        HookCase{"Custom",
                 MainKind::Custom,
                 {"S:FromBBOwner", "S:FromAny", "S:BBMainEnter", "S:NonMainEnter", "S:AnyMainEnter", "S:AnyEnter"},
                 {"S:BBMainExit", "S:NonMainExit", "S:AnyMainExit", "S:AnyExit"}},
        HookCase{"None", MainKind::None, {"S:FromAny", "S:NonMainEnter", "S:AnyEnter"}, {"S:NonMainExit", "S:AnyExit"}}),
    [](const testing::TestParamInfo<HookCase>& info) { return std::string(info.param.label); });

TEST(StateComponent, InsertOnceKeepsTheFirstMainUntilInsertionsAreReset) {
    World world;
    auto* a = world.MakeActor("A");
    auto* b = world.MakeActor("B");
    auto* state = world.MakeState("S");
    state->SetInsertOnce(true);
    state->CheckoutEnter(a);
    state->CheckoutExit();
    // The state is entered again, but the insertion is skipped, so it works on a although b was
    // passed.
    state->CheckoutEnter(b);
    EXPECT_EQ(state->Main(), a);
    state->CheckoutExit();
    // Allows one more insertion, so the next enter takes b.
    state->ResetInsertions();
    state->CheckoutEnter(b);
    EXPECT_EQ(state->Main(), b);
}

TEST(StateComponent, ManualInsertionLeavesTheMainToInsertMain) {
    World world;
    auto* a = world.MakeActor("A");
    auto* state = world.MakeState("S");
    state->SetInsertMainManually(true);
    state->CheckoutEnter(a);
    EXPECT_EQ(state->Main(), nullptr);
    // Without an inserted main the enter runs the hooks of a null main, and FromAny is missing
    // because no insertion took place.
    EXPECT_EQ(state->own, (Calls{"S:NonMainEnter", "S:AnyEnter"}));
    state->CheckoutExit();
    state->InsertMain(a);
    EXPECT_EQ(state->Main(), a);
}

TEST(StateComponent, ReEnterAndReExitLogTheirErrorsAndChangeNothingElse) {
    World world;
    auto* actor = world.MakeActor("Hero");
    auto* state = world.MakeState("S");
    state->CheckoutEnter(actor);
    // Remembers how many calls the valid enter made, so that the calls of the refused one can be
    // looked at separately.
    const size_t mark = state->own.size();
    engine::LogCapture log;
    state->CheckoutEnter(actor);
    // Only the re-insertion ran; no enter hook.
    EXPECT_EQ(test_support::Tail(state->own, mark), (Calls{"S:FromBBOwner", "S:FromActor", "S:FromAny"}));
    EXPECT_TRUE(state->IsRunning());
    state->CheckoutExit();
    // The second exit is the misuse; the first is valid and logs nothing, which is why two errors
    // are expected in total.
    state->CheckoutExit();
    const auto errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    // The enter text appends the state's name, the main's name and the state's type. The exit text
    // has the state's name alone.
    EXPECT_EQ(errors[0], "You cannot enter a state that you have already entered.S-Hero-RecordingState");
    EXPECT_EQ(errors[1], "You cannot exit a state that you haven't entered.S");
}

TEST(StateComponent, FinishIfNotRaisesOnceAndANewEnterClearsFinished) {
    World world;
    auto* state = world.MakeState("S");
    int finishes = 0;
    bool finishedInside = false;
    state->onStateFinish.Subscribe([&](IActorState* s) {
        ++finishes;
        // Read inside the callback to show that the state already counts as finished when its
        // listeners are told.
        finishedInside = s->IsFinished();
    });
    state->CheckoutEnter(nullptr);
    state->FinishIfNot();
    state->FinishIfNot();
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(finishedInside);
    state->CheckoutExit();
    // Exiting keeps the finished mark, so it can still be read afterwards. The next enter clears
    // it.
    EXPECT_TRUE(state->IsFinished());
    state->CheckoutEnter(nullptr);
    EXPECT_FALSE(state->IsFinished());
}

TEST(StateComponent, RefusedEnterRunsNoEnterHookButTheExitHooks) {
    World world;
    auto* actor = world.MakeActor("Hero");
    auto* state = world.MakeState("S");
    // The actor has not been initialized, so with this option the enter is refused after the main
    // has been inserted.
    state->SetDontEnterBeforeInitialized(true);
    state->CheckoutEnter(actor);
    // A refused enter still leaves the state running, so it needs a matching exit.
    EXPECT_TRUE(state->IsRunning());
    EXPECT_EQ(state->own, (Calls{"S:FromBBOwner", "S:FromActor", "S:FromAny"}));
    state->own.clear();
    state->CheckoutExit();
    // The exit hooks run although no enter hook did, so an exit hook cannot rely on what its enter
    // hook would have set up.
    EXPECT_EQ(state->own, (Calls{"S:BBMainExit", "S:ActorExit", "S:AnyMainExit", "S:AnyExit"}));
}

TEST(StateComponent, CheckoutInstantRunsBothSequences) {
    World world;
    auto* state = world.MakeState("S");
    state->CheckoutInstant(nullptr);
    // The main is inserted once, at the enter, so FromAny appears a single time.
    EXPECT_EQ(state->own, (Calls{"S:FromAny", "S:NonMainEnter", "S:AnyEnter", "S:NonMainExit", "S:AnyExit"}));
    EXPECT_FALSE(state->IsRunning());
}

TEST(StateComponent, BlackboardIsTheActorsOnlyUnlessASpecificOneIsChosen) {
    World world;
    auto* actor = world.MakeActor("Hero");
    auto* custom = world.MakeCustomMain("Panel");
    auto* state = world.MakeState("S");
    state->CheckoutInstant(actor);
    // The blackboard can still be read after the exit, because the main stays inserted.
    EXPECT_EQ(state->VariableBlackboard(), actor->VariableBlackboard());
    auto* other = world.MakeState("T");
    other->CheckoutInstant(custom);
    // The custom main gets the blackboard owner hooks, as the table above shows, yet its
    // blackboard is not taken over.
    EXPECT_EQ(other->VariableBlackboard(), nullptr);
    auto* specific = engine::SceneObject::Create("Board")->AddComponent<VariableBlackboard>();
    // The chosen blackboard takes precedence even over that of an actor entered afterwards.
    other->UseSpecificBlackboard(specific);
    other->CheckoutInstant(actor);
    EXPECT_EQ(other->VariableBlackboard(), specific);
}

TEST(StateComponent, SceneStateIsItsOwnPluggableInstanceAndInitializesOnce) {
    World world;
    auto* state = world.MakeState("S");
    // No copy is made: the state hands back itself.
    EXPECT_EQ(state->GetPluggableInstance(nullptr, nullptr), state);
    state->HandleIfPluggableInstance();
    EXPECT_TRUE(state->sceneObject()->activeSelf());
    state->Initialize(nullptr);
    // The repeated call must do nothing, and the counter stays at 1.
    state->Initialize(nullptr);
    EXPECT_EQ(state->initializations, 1);
}

} // namespace
} // namespace kestrun
