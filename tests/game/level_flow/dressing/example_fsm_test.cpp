// The sample machine: it starts in its first state and follows its two
// bools from any state, the amazing one first; its overrider installs the
// bool and the scene object with their initial values.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../../framework/actors/machine_test_support.h"
#include "engine/core/types/boxed.h"
#include "framework/actors/core/machines/state_machine_component.h"
#include "game/level_flow/dressing/example_fsm.h"

namespace game::test {
namespace {

using namespace kestrun;
using namespace kestrun::test_support;

// The base class is built first, so its helpers and actor are ready when these members are
// initialised. Both keys are made here and shared by the machine, the actor's blackboard and the
// overrider test.
struct ExampleWorld : MachineWorld {
    boolCVK* isOther = MakeKey<boolCVK>("IsOther");
    boolCVK* amazing = MakeKey<boolCVK>("Amazing");
    ExampleFSM* machine = engine::SceneObject::Create("Machine")->AddComponent<ExampleFSM>();

    ExampleWorld() {
        engine::RegisterType<RecordingState>("RecordingState");
        // With manual updates the tests decide when the machine runs, by calling Evaluate
        // themselves.
        machine->SetManualUpdate(true);
        machine->_myState = MonoField(MakeState("My"));
        machine->_myOtherState = MonoField(MakeState("Other"));
        machine->_amazingState = MonoField(MakeState("Amazing"));
        machine->_isOther.Key = isOther;
        machine->_amazing.Key = amazing;
        // Both bools exist on the actor's blackboard, as false, before the machine is entered, so
        // the first evaluation has values to read.
        Set(isOther, false);
        Set(amazing, false);
    }
    void Set(boolCVK* key, bool value) {
        // Writes to the actor's blackboard and creates the variable if the key is not there yet,
        // so the same call serves for setup and for later changes.
        actor->VariableBlackboard()->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(value));
    }
    std::string Current() const {
        IActorState* current = machine->StateMachine().CurrentState();
        return current == nullptr ? "none" : current->name();
    }
    // Runs exactly one evaluation after the change, so each expected state must be reached in a
    // single step.
    std::string After(boolCVK* key, bool value) {
        Set(key, value);
        machine->Evaluate();
        return Current();
    }
};

struct ExampleFixture : ExampleWorld, ::testing::Test {};

TEST_F(ExampleFixture, StartsInItsStateAndFollowsTheBoolsAmazingFirst) {
    EXPECT_TRUE(machine->HideStateMachine());
    // The machine is set up with the pool, then entered with the actor, and only then evaluated;
    // the first state is expected after all three.
    machine->Initialize(pool);
    machine->CheckoutEnter(actor);
    machine->Evaluate();
    EXPECT_EQ(Current(), "My");
    // The pairs of other and amazing go through (true, false), (true, true), (false, true) and
    // (false, false). Amazing wins whenever it is true, and with both false the machine returns to
    // its first state.
    EXPECT_EQ(After(isOther, true), "Other");
    EXPECT_EQ(After(amazing, true), "Amazing") << "tried before the other bool";
    EXPECT_EQ(After(isOther, false), "Amazing") << "amazing still holds";
    EXPECT_EQ(After(amazing, false), "My");
}

TEST_F(ExampleFixture, TheOverriderInstallsItsTwoVariablesWithTheirInitialValues) {
    auto* holder = engine::SceneObject::Create("Holder");
    auto* vbo = holder->AddComponent<ExampleVBO>();
    auto* relation = MakeKey<SceneObjectCVK>("RelationActor");
    vbo->_isOther.Key = isOther;
    // The actor's blackboard holds false for this same key, so finding true on the new board shows
    // that the value belongs to the board and not to the key.
    vbo->_isOther.InitialValue = true;
    vbo->_relationActorSceneObject.Key = relation;
    vbo->_relationActorSceneObject.InitialValue = holder;
    auto* board = engine::SceneObject::Create("Board")->AddComponent<VariableBlackboard>();
    vbo->ApplyOverrides(*board);
    // The board is new, so a variable found under the key was installed by ApplyOverrides. The
    // assertion stops the test before a missing one is dereferenced.
    ASSERT_NE(isOther->Get(board), nullptr);
    EXPECT_TRUE(isOther->Get(board)->Value());
    ASSERT_NE(relation->Get(board), nullptr);
    EXPECT_EQ(relation->Get(board)->Value().get(), holder);
}

} // namespace
} // namespace game::test
