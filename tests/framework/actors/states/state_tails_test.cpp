// The states that sit on blackboards and variables: the linked sub-machine,
// the main pushers, the applier state and the contribution initializers.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/types/boxed.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/actors/states/actor_vbo_applier_state.h"
#include "framework/actors/states/contribution_initializer_states.h"
#include "framework/actors/core/machines/linked_sub_state_machine_actor_state.h"
#include "framework/actors/states/push_main_states.h"
#include "framework/actors/core/relations/relation_object_component.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/variables/contributions/contribution_handlers.h"
#include "../../blackboards/overrider_test_support.h"
#include "../machine_test_support.h"

namespace kestrun {
namespace {

using test_support::MakeKey;

// Prepares the actor's blackboard and returns it through its interface. InitializeStandard is
// reached through the concrete class, so the actor must carry a VariableBlackboard: the cast gives
// null for any other kind.
IVariableBlackboard* BoardOf(StrippedActor* actor) {
    auto* board = dynamic_cast<VariableBlackboard*>(actor->VariableBlackboard());
    board->InitializeStandard();
    return board;
}

TEST(LinkedSubStateMachine, EntersAndExitsTheComponentItsKeyNames) {
    test_support::MachineWorld world;
    auto* a = world.State("A");
    auto* b = world.State("B");
    world.Bind(a, b, world.Flag(0));
    auto* component = engine::SceneObject::Create("Brain")->AddComponent<StateMachineComponent>();
    // With manual updates the machine moves only when the test calls Evaluate, so the transition
    // cannot happen before the flag is set.
    component->SetManualUpdate(true);
    component->Runnable().Data().Bindings = world.bindings;
    component->Runnable().Data().InitialState = a;
    component->Initialize(world.pool);
    auto* key = MakeKey<StateMachineComponentCVK>("brain");
    // The linked state holds only a key and looks the component up on the blackboard of the actor
    // that enters, so this value must be there before CheckoutEnter.
    BoardOf(world.actor)->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(engine::Ref<StateMachineComponent>(component)));
    auto* linked = engine::DataAsset::Create<LinkedSubStateMachineActorState>();
    linked->SetStateMachineComponentKey(key);

    linked->CheckoutEnter(world.actor);
    EXPECT_TRUE(component->IsRunning());
    EXPECT_EQ(component->Main(), world.actor);
    ASSERT_TRUE(component->StateMachine().IsRunning());
    // Opens the binding from A to B; the Evaluate that follows takes it.
    test_support::Flags()[0] = true;
    component->Evaluate();
    // The machine runs clones of its states, so the current state is compared with B through the
    // asset it was cloned from.
    EXPECT_EQ(component->StateMachine().CurrentState()->RealReference(), b);
    linked->CheckoutExit();
    EXPECT_FALSE(component->IsRunning());
    EXPECT_FALSE(component->StateMachine().IsRunning());
    EXPECT_EQ(world.Active(a) + world.Active(b), 0u) << "the machine handed its clones back";
}

TEST(LinkedSubStateMachine, AMissingComponentIsLoggedAndNothingIsEntered) {
    test_support::MachineWorld world;
    auto* linked = engine::DataAsset::Create<LinkedSubStateMachineActorState>();
    // This key is never given a value on the actor's blackboard, so the lookup finds nothing.
    linked->SetStateMachineComponentKey(MakeKey<StateMachineComponentCVK>("absent"));
    engine::LogCapture log;
    linked->CheckoutEnter(world.actor);
    // An exit after an enter that found no component has to be harmless too.
    linked->CheckoutExit();
    EXPECT_TRUE(log.ContainsSubstring("found no state machine component"));
    EXPECT_FALSE(linked->IsRunning());
}

struct PushFixture : testing::Test {
    test_support::World world;
    StrippedActor* hero = world.MakeActor("Hero");
    BlackboardKey* globalKey = engine::DataAsset::Create<BlackboardKey>();
    // This actor only lends its blackboard, which the constructor registers as the global one
    // under globalKey.
    StrippedActor* global = world.MakeActor("Global");
    IMainBehaviourCVK* mainKey = MakeKey<IMainBehaviourCVK>("player");

    PushFixture() { GlobalBlackboardKeeper::Add(globalKey, BoardOf(global)); }
    // Reads the main object back from the global blackboard, or null while nothing has been pushed
    // under the key.
    IMainBehaviour* Pushed() {
        auto variable = mainKey->GetGlobal(globalKey);
        return variable == nullptr ? nullptr : variable->Value().get();
    }
};

TEST_F(PushFixture, PushMainWritesTheEnteringActorAndAMissingBlackboardIsLogged) {
    auto* state = engine::SceneObject::Create("Push")->AddComponent<PushMainToGlobalBlackboardState>();
    state->SetTarget(mainKey, globalKey);
    // A unit can enter the state, but nothing is written for it, not even an empty variable under
    // the key.
    state->CheckoutEnter(world.MakeUnit("Crate"));
    state->CheckoutExit();
    EXPECT_FALSE(GlobalBlackboardKeeper::Get(globalKey)->HasKey(*mainKey, true)) << "a unit pushes nothing";
    state->CheckoutEnter(hero);
    EXPECT_EQ(Pushed(), hero);
    state->CheckoutExit();
    EXPECT_EQ(Pushed(), hero) << "exit leaves it";

    // This key was never registered with the keeper. The push fails with a log entry, and the
    // value from the earlier push stays in place.
    state->SetTarget(mainKey, engine::DataAsset::Create<BlackboardKey>());
    engine::LogCapture log;
    state->CheckoutEnter(world.MakeActor("Other"));
    EXPECT_EQ(Pushed(), hero);
    EXPECT_TRUE(log.ContainsSubstring("has no registered global blackboard"));
}

TEST_F(PushFixture, PushRelativeWritesTheRelatedOwnerAndAMissingRelationIsAMiss) {
    hero->sceneObject()->AddComponent<RelationObject>()->SetMainObject(hero);
    StrippedActor* mount = world.MakeActor("Mount");
    auto* mountRelation = mount->sceneObject()->AddComponent<RelationObject>();
    mountRelation->SetMainObject(mount);
    auto* riding = engine::DataAsset::Create<RelationKey>();
    // Links the hero to the mount's relation object under the riding key. The state follows that
    // link from the entering hero and pushes the main object at its far end, the mount.
    hero->AddRelation(riding, mountRelation);
    auto* state = engine::SceneObject::Create("PushRelative")->AddComponent<PushRelativeToGlobalBlackboardState>();
    state->SetTarget(mainKey, globalKey);
    state->SetRelationKey(riding);
    state->CheckoutEnter(hero);
    EXPECT_EQ(Pushed(), mount);
    state->CheckoutExit();

    // A fresh key that the hero has no relation for. The mount stays on the global blackboard, as
    // the failed lookup writes nothing.
    state->SetRelationKey(engine::DataAsset::Create<RelationKey>());
    // Capture starts after the successful push, so the single error counted below belongs to the
    // enter with the unlinked key.
    engine::LogCapture log;
    state->CheckoutEnter(hero);
    EXPECT_EQ(Pushed(), mount);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "an unlinked key is logged, never thrown";
}

TEST(ActorVBOApplierStateTest, AppliesToTheActorOrItsRelationAndFinishesEitherWay) {
    test_support::World world;
    std::vector<std::string> log;
    StrippedActor* hero = world.MakeActor("Hero");
    BoardOf(hero);
    // The recorder adds its label and the actor's name to the log each time it is applied, as in
    // "vbo@Hero", which shows whom the state picked.
    auto* recorder = test_support::AddRecorder(engine::SceneObject::Create("Overriders"), "vbo", log);
    auto* state = engine::SceneObject::Create("Apply")->AddComponent<ActorVBOApplierState>();
    state->SetOverrider(recorder);
    state->CheckoutEnter(hero);
    EXPECT_TRUE(state->IsFinished());
    state->CheckoutExit();

    StrippedActor* ally = world.MakeActor("Ally");
    BoardOf(ally);
    auto* allyRelation = ally->sceneObject()->AddComponent<RelationObject>();
    allyRelation->SetMainObject(ally);
    auto* start = hero->sceneObject()->AddComponent<RelationObject>();
    start->SetMainObject(hero);
    auto* key = engine::DataAsset::Create<RelationKey>();
    hero->AddRelation(key, allyRelation);
    auto* definition = engine::SceneObject::Create("Stack")->AddComponent<RelationStackDefinition>();
    definition->SetRelationObject(start);
    // The stack has one step: from the hero's relation object along the key to the ally's. The
    // next enter is by the hero, yet the overrider is applied to the ally.
    definition->SetStack({key});
    state->SetRelation(true, definition);
    state->CheckoutEnter(hero);
    state->CheckoutExit();

    // Without an overrider the third enter adds nothing, so the log still has two entries at the
    // end.
    state->SetOverrider(nullptr);
    state->CheckoutEnter(hero);
    EXPECT_TRUE(state->IsFinished()) << "nothing to apply, still finished";
    EXPECT_EQ(log, (std::vector<std::string>{"vbo@Hero", "vbo@Ally"}));
}

struct ContributionFixture : testing::Test {
    test_support::World world;
    StrippedActor* hero = world.MakeActor("Hero");
    IVariableBlackboard* board = BoardOf(hero);

    // Stores a value on the hero's blackboard under a new key and returns the key. The key builds
    // the variable itself, so its type always fits the key.
    template <class Key, class T>
    Key* Put(const std::string& id, T value) {
        auto* key = MakeKey<Key>(id);
        board->SetValueOrCreateNewAndSet(*key, key->CreateVariable(std::move(value)));
        return key;
    }
};

TEST_F(ContributionFixture, FloatInitializerBindsEverySetupOnceAndFinishesEachEnter) {
    auto noise = std::make_shared<FloatContributionHandler>();
    // This part is in the handler before binding. The variable's own 10 then joins it as
    // "Default", and the variable becomes 10 + 3 = 13.
    noise->SetContribution("x", 3.0f);
    auto light = std::make_shared<FloatContributionHandler>();
    auto* noiseKey = Put<floatCVK>("noise", 10.0f);
    auto* lightKey = Put<floatCVK>("light", 4.0f);
    auto* state = engine::SceneObject::Create("Init")->AddComponent<FloatContributionHandlerInitializer>();
    state->Setups().resize(2);
    state->Setups()[0].Variable.Key = noiseKey;
    state->Setups()[0].ContributionHandler.Key = Put<FloatContributionHandlerCVK>("noiseHandler", noise);
    state->Setups()[1].Variable.Key = lightKey;
    state->Setups()[1].ContributionHandler.Key = Put<FloatContributionHandlerCVK>("lightHandler", light);

    state->CheckoutEnter(hero);
    EXPECT_TRUE(state->IsFinished());
    // The setups are dropped once bound, so a later enter has nothing to bind. Binding again would
    // take the summed 13 as the new "Default" and raise the variable to 16.
    EXPECT_TRUE(state->Setups().empty());
    EXPECT_FLOAT_EQ(noiseKey->Get(board)->Value(), 13.0f) << "Default joins the part already held";
    EXPECT_FLOAT_EQ(noise->GetContribution("Default"), 10.0f);
    // The light handler began empty, so its variable kept 4 after binding; this part takes it to 5
    // without another enter.
    light->SetContribution("lamp", 1.0f);
    EXPECT_FLOAT_EQ(lightKey->Get(board)->Value(), 5.0f) << "bound: writes reach the variable";
    state->CheckoutExit();
    state->CheckoutEnter(hero);
    EXPECT_TRUE(state->IsFinished()) << "a later enter binds nothing and finishes again";
    EXPECT_FLOAT_EQ(noise->GetContribution("Default"), 10.0f);
}

TEST_F(ContributionFixture, Vector3InitializerBindsAndStaysRunningAndASetupWithoutHandlerIsSkipped) {
    auto push = std::make_shared<Vector3ContributionHandler>();
    auto* pushKey = Put<Vector3CVK>("push", engine::Vector3(0, 0, 1));
    auto* state = engine::SceneObject::Create("Init")->AddComponent<Vector3ContributionHandlerInitializer>();
    state->Setups().resize(2);
    state->Setups()[0].Variable.Key = Put<Vector3CVK>("drift", engine::Vector3(1, 0, 0));
    // The key exists but has no handler stored on the blackboard. The setup is skipped with a log
    // entry, and the one after it is still bound.
    state->Setups()[0].ContributionHandler.Key = MakeKey<Vector3ContributionHandlerCVK>("absent");
    state->Setups()[1].Variable.Key = pushKey;
    state->Setups()[1].ContributionHandler.Key = Put<Vector3ContributionHandlerCVK>("pushHandler", push);
    engine::LogCapture log;
    state->CheckoutEnter(hero);
    // Unlike the float initializer, this one does not finish on enter, so a flow that waits for
    // its finish would not move on here.
    EXPECT_FALSE(state->IsFinished());
    EXPECT_TRUE(log.ContainsSubstring("skipped a contribution setup without its handler"));
    push->SetContribution("wind", engine::Vector3(1, 2, 0));
    // The starting value (0, 0, 1) was kept as a part of its own, so adding the wind of (1, 2, 0)
    // gives (1, 2, 1).
    EXPECT_EQ(pushKey->Get(board)->Value(), engine::Vector3(1, 2, 1));
}

} // namespace
} // namespace kestrun
