// An actor, its blackboard and a running state authored in a scene file.

#include <gtest/gtest.h>

#include <cstdio>

#include "actors_test_support.h"
#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "framework/actors/core/machines/actor_state_asset.h"
#include "framework/actors/core/machines/state_machine_component.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/foundation/pools/scriptable_object_pool.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {
namespace {

// RecordingState is registered before the scene is loaded, since the actor's first child must
// carry one. The actor is initialized and then begun, after which the state must already be
// running with that actor as its main.
TEST(ActorContent, AuthoredActorEntersItsRunningStateWithItsBlackboard) {
    engine::RegisterType<test_support::RecordingState>("RecordingState");
    engine::Resources::Initialize("tests/framework/actors/data");
    engine::LogCapture log;
    engine::Scene* scene = engine::SceneManager::LoadScene("Hero");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    // The lookup goes by position: the actor sits on the first root object and the state on its
    // first child. Reordering the scene file breaks the test.
    auto* actor = scene->GetRootGameObjects().front()->GetComponent<StrippedActor>();
    ASSERT_NE(actor, nullptr);
    auto* state = actor->transform()->GetChild(0)->sceneObject()->GetComponent<test_support::RecordingState>();
    ASSERT_NE(state, nullptr);

    actor->InitializeIfNot();
    actor->BeginIfNot();
    EXPECT_TRUE(state->IsRunning());
    EXPECT_EQ(state->Main(), actor);
    auto* speed = engine::Resources::Load<floatCVK>("keys/speed.asset.json");
    ASSERT_NE(speed, nullptr);
    // The variable is looked up through the state's blackboard rather than the actor's, so this
    // also shows that the state was given a board holding the authored value 3.5.
    auto variable = speed->Get(state->VariableBlackboard());
    ASSERT_NE(variable, nullptr);
    EXPECT_FLOAT_EQ(variable->Value(), 3.5f);
    actor->StopIfNot();
    EXPECT_EQ(state->own.back(), "Running:AnyExit");
}

// The guard of the patrol scene, whose pools (override flag and pool keys)
// are authored on the actor; null when the scene does not load.
StrippedActor* LoadPatrolGuard() {
    engine::Resources::Initialize("tests/framework/actors/data");
    engine::Scene* scene = engine::SceneManager::LoadScene("Patrol");
    return scene == nullptr ? nullptr : scene->GetRootGameObjects().front()->GetComponent<StrippedActor>();
}

// The machine is followed by comparing each state's RealReference() with the loaded asset. The
// path is idle to walk during the begin, walk to look by the trigger, then look through idle to
// walk again in one Evaluate once look has finished.
TEST(ActorContent, AuthoredMachineRunsItsAssetStatesAndLogsTheChanges) {
    engine::LogCapture log;
    auto* guard = LoadPatrolGuard();
    ASSERT_NE(guard, nullptr);
    auto* brain = guard->transform()->GetChild(0)->sceneObject()->GetComponent<StateMachineComponent>();
    ASSERT_NE(brain, nullptr);
    auto* walk = engine::Resources::Load<EmptyActorState>("machine/states/walk.asset.json");
    auto* look = engine::Resources::Load<EmptyActorState>("machine/states/look.asset.json");
    auto* noise = engine::Resources::Load<TriggerActorStateTransition>("machine/transitions/noise.asset.json");
    ASSERT_TRUE(walk != nullptr && look != nullptr && noise != nullptr);

    guard->InitializeIfNot();
    EXPECT_EQ(guard->SOPool(), guard->sceneObject()->GetComponent<GeneralScriptableObjectPool>())
        << "the authored pool, through the authored key";
    EXPECT_EQ(guard->GOPool(), guard->sceneObject()->GetComponent<PMDefaultHandledSceneObjectPool>());
    guard->BeginIfNot();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    EXPECT_EQ(brain->StateMachine().CurrentState()->RealReference(), walk) << "idle passes on at once";
    // The trigger is primed first because the Evaluate call that follows is the one expected to
    // use it and move the machine from walk to look.
    brain->Runnable().PrimeTrigger(noise);
    brain->Evaluate();
    EXPECT_EQ(brain->StateMachine().CurrentState()->RealReference(), look);
    // Finish is called on the state the machine is running, not on the loaded look asset. The cast
    // is needed to reach it from the type CurrentState() returns.
    dynamic_cast<ActorState*>(brain->StateMachine().CurrentState())->Finish();
    brain->Evaluate();
    EXPECT_EQ(brain->StateMachine().CurrentState()->RealReference(), walk) << "look finished: idle, then walk";
    EXPECT_TRUE(log.ContainsSubstring("Will be starting a new state with name = look"));
    guard->StopIfNot();
    EXPECT_FALSE(brain->StateMachine().IsRunning());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // Prints the logged state changes for a reader of the test output and checks nothing.
    for (const std::string& line : log.Texts(engine::LogLevel::Info))
        if (line.find("state") != std::string::npos) std::printf("%s\n", line.c_str());
}

// A copy keeps the authored pool key: it finds its own pool through its own
// blackboard, not the original's.
TEST(ActorContent, ACopiedActorKeepsItsAuthoredPoolFields) {
    engine::LogCapture log;
    auto* guard = LoadPatrolGuard();
    ASSERT_NE(guard, nullptr);
    // The guard has not been initialized when it is copied, so the copy has to find its pools
    // during its own InitializeIfNot.
    auto* copy = engine::SceneObject::Instantiate(*guard);
    ASSERT_NE(copy, nullptr);
    copy->InitializeIfNot();
    auto* ownPool = copy->sceneObject()->GetComponent<GeneralScriptableObjectPool>();
    ASSERT_NE(ownPool, nullptr);
    EXPECT_EQ(copy->SOPool(), ownPool);
    // Pointing at some pool is not enough: a copy that had kept the original's pool would fail
    // here.
    EXPECT_NE(copy->SOPool(), guard->sceneObject()->GetComponent<GeneralScriptableObjectPool>());
    EXPECT_EQ(copy->GOPool(), copy->sceneObject()->GetComponent<PMDefaultHandledSceneObjectPool>());
    // The comparison above would also hold if both sides were null, so the pool's existence is
    // checked separately.
    EXPECT_NE(copy->GOPool(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
}

} // namespace
} // namespace kestrun

namespace kestrun {
namespace {

// A ready-made machine with its slots, flags and bool keys authored.
TEST(ActorContent, AuthoredLivingMachineDecidesFromItsBlackboard) {
    engine::RegisterType<test_support::RecordingState>("RecordingState");
    engine::Resources::Initialize("tests/framework/actors/data");
    engine::LogCapture log;
    engine::Scene* scene = engine::SceneManager::LoadScene("Mortal");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    auto* mortal = scene->GetRootGameObjects().front()->GetComponent<StrippedActor>();
    ASSERT_NE(mortal, nullptr);
    auto* life = mortal->transform()->GetChild(0)->sceneObject()->GetComponent<StateMachineComponent>();
    ASSERT_NE(life, nullptr);
    mortal->InitializeIfNot();
    mortal->BeginIfNot();
    // States are told apart by name here, since the test loads no state assets to compare with.
    EXPECT_EQ(life->StateMachine().CurrentState()->name(), "Alive");
    auto* shouldDie = engine::Resources::Load<boolCVK>("keys/shouldDie.asset.json");
    // Changing the key is followed by an explicit Evaluate before the new state is checked. With
    // shouldDie true and isBusyDying still true as authored, the machine stops at Dying.
    shouldDie->Get(mortal->VariableBlackboard())->SetValue(true);
    life->Evaluate();
    EXPECT_EQ(life->StateMachine().CurrentState()->name(), "Dying") << "busy dying, as authored";
    auto* busy = engine::Resources::Load<boolCVK>("keys/isBusyDying.asset.json");
    // Clearing the busy flag lets the next Evaluate go on from Dying to Dead. Had it been false
    // from the start, the check for Dying would not show that the flag holds the machine there.
    busy->Get(mortal->VariableBlackboard())->SetValue(false);
    life->Evaluate();
    EXPECT_EQ(life->StateMachine().CurrentState()->name(), "Dead");
    mortal->StopIfNot();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
}

} // namespace
} // namespace kestrun
