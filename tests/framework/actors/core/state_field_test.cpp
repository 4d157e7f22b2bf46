// State fields: the order of the sources, the empty state and the state
// key search.

#include <gtest/gtest.h>

#include "../actors_test_support.h"
#include "framework/actors/core/state_components/zidaziz_empty_state.h"
#include "framework/fields/states/condition_field.h"
#include "framework/fields/states/state_field.h"

namespace kestrun {
namespace {

using test_support::World;

// The tests build fields by hand, give them one or more sources and check what State() or
// Evaluate() gives back. Where two sources are set together, the result shows which one is
// preferred: a state found through the transform before the empty state, and the scene state
// before the interface state. States come from World or are components added straight to a scene
// object. Null is passed as the main wherever only the field or the state itself is under test.
TEST(StateField, AnUntouchedFieldYieldsNoState) {
    StateField field;
    EXPECT_EQ(field.State(), nullptr);
}

TEST(StateField, TransformSourceComesFirstAndFallsBackToTheEmptyState) {
    World world;
    auto* state = world.MakeState("OnHolder");
    StateField field;
    field.SetEmpty(false, "Idle");
    // The field gets only the transform of the object that carries the state, so it has to find
    // the component there itself.
    field.SetTransform(state->transform());
    EXPECT_EQ(field.State(), state);
    StateField bare;
    bare.SetEmpty(false, "Idle");
    // This object has no state component, so the search finds nothing and the configured empty
    // state is the result instead of null.
    bare.SetTransform(engine::SceneObject::Create("Nothing")->transform());
    ASSERT_NE(bare.State(), nullptr);
    EXPECT_EQ(bare.State(), bare.EmptyState());
    EXPECT_EQ(bare.State()->name(), "Idle");
}

TEST(StateField, SceneStateWinsOverTheInterfaceState) {
    World world;
    auto* state = world.MakeState("Mono");
    StateField field;
    field.SetInterfaceState(std::make_shared<ZidazizEmptyState>(false, "Plain"));
    field.SetMonoState(state);
    EXPECT_EQ(field.State(), state);
}

TEST(StateField, EmptyStatesAreMadeOnceAndImmediateOnesFinishOnEnter) {
    StateField immediate;
    immediate.SetEmpty(true, "");
    IActorState* first = immediate.State();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(immediate.State(), first);
    EXPECT_EQ(first->name(), "");
    first->CheckoutEnter(nullptr);
    EXPECT_TRUE(first->IsFinished());
    StateField waiting;
    waiting.SetEmpty(false, "Wait");
    // State() is read anew on each of these lines. The running flag lives in the state, so it is
    // seen only because the same empty state comes back.
    waiting.State()->CheckoutEnter(nullptr);
    EXPECT_FALSE(waiting.State()->IsFinished());
    EXPECT_TRUE(waiting.State()->IsRunning());
}

TEST(StateField, RuntimeRetrievalTakesTheLastStateWithTheKey) {
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
    auto* first = holder->AddComponent<test_support::RecordingState>();
    auto* second = holder->AddComponent<test_support::RecordingState>();
    first->SetStateKey("attack");
    second->SetStateKey("attack");
    StateField field;
    field.SetMonoState(nullptr);
    // Both components carry the key "attack", so the order in which they were added decides.
    field.SetRetrieval("attack", holder->transform(), true);
    EXPECT_EQ(field.State(), second);
    StateField missing;
    missing.SetMonoState(first);
    // No state on the holder has the key "defend". A failed search leaves the mono state that was
    // set before as the result.
    missing.SetRetrieval("defend", holder->transform(), true);
    EXPECT_EQ(missing.State(), first);
}

TEST(StateField, InitializeIfNeedsInitializeTouchesOnlyUninitializedSubStates) {
    World world;
    auto* state = world.MakeState("Sub");
    StateField field;
    field.SetMonoState(state);
    field.InitializeIfNeedsInitialize(nullptr);
    field.InitializeIfNeedsInitialize(nullptr);
    EXPECT_EQ(state->initializations, 1);
    StateField empty;
    empty.SetEmpty(false, "E");
    empty.InitializeIfNeedsInitialize(nullptr);
}

TEST(OptionalMonoStateField, EmptyStateIsAlwaysNamedEmpty) {
    OptionalMonoStateField field;
    EXPECT_EQ(field.State(), nullptr);
    // No name is passed, so "EMPTY" comes from the field itself.
    field.SetEmpty(true);
    ASSERT_NE(field.State(), nullptr);
    EXPECT_EQ(field.State()->name(), "EMPTY");
    field.State()->CheckoutEnter(nullptr);
    EXPECT_TRUE(field.State()->IsFinished());
}

// A condition component that journals its cycle.
class CountingCondition : public engine::Component, public ICondition {
public:
    std::vector<std::string> calls;
    bool answer = false;
    void Begin(IMainBehaviour*) override { calls.push_back("Begin"); }
    bool Evaluate() override {
        calls.push_back("Evaluate");
        return answer;
    }
    void End() override { calls.push_back("End"); }
    static void Describe(engine::TypeBuilder<CountingCondition>& t) { t.Base<engine::Component>(); }
};

TEST(ConditionField, WithoutAConditionEvaluatesTrueAndCallsNothing) {
    ConditionField field;
    EXPECT_TRUE(field.Evaluate());
    field.Begin(nullptr);
    EXPECT_FALSE(field.HasCondition());
    EXPECT_TRUE(field.Evaluate());
    field.End();
}

TEST(ConditionField, DirectConditionRunsItsCycle) {
    auto* condition = engine::SceneObject::Create("Check")->AddComponent<CountingCondition>();
    ConditionField field;
    field.ConditionReference = condition;
    field.Begin(nullptr);
    EXPECT_FALSE(field.Evaluate());
    field.End();
    EXPECT_EQ(condition->calls, (std::vector<std::string>{"Begin", "Evaluate", "End"}));
}

TEST(ConditionField, VariableModeReadsTheConditionFromTheMainsBlackboard) {
    World world;
    StrippedActor* actor = world.MakeActor("Hero");
    auto* condition = engine::SceneObject::Create("Check")->AddComponent<CountingCondition>();
    condition->answer = true;
    auto* key = test_support::MakeKey<IConditionCVK>("check");
    IVariableBlackboard* board = actor->VariableBlackboard();
    // InitializeStandard is called on the concrete blackboard, hence the cast, and before the
    // first value is stored.
    dynamic_cast<VariableBlackboard*>(board)->InitializeStandard();
    board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(engine::InterfaceRef<ICondition>(condition)));
    ConditionField field;
    field.Mode = ConditionField::ConditionRetrieval::Variable;
    field.SetVariableKey(key);
    // The actor matters here: variable mode looks the key up on this main's blackboard, while a
    // direct condition also begins with null.
    field.Begin(actor);
    // An empty field evaluates to true as well, so this check and the journal prove that the
    // answer came from the stored condition.
    EXPECT_TRUE(field.HasCondition());
    EXPECT_TRUE(field.Evaluate());
    EXPECT_EQ(condition->calls.front(), "Begin");
}

} // namespace
} // namespace kestrun
