// Conditions and composite states authored in content files.

#include <gtest/gtest.h>

#include "actors_test_support.h"
#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "framework/actors/core/machines/actor_state_asset.h"
#include "framework/actors/states/branch_states.h"
#include "framework/actors/conditions/condition_variable_tests.h"
#include "framework/actors/states/sequenced_multi_state.h"
#include "framework/foundation/pools/scriptable_object_pool.h"

namespace kestrun {
namespace {

// RecordingState is registered before LoadScene because the scene's second child is expected to
// carry one. A loaded scene alone proves little, so the log is also checked for errors, once after
// loading and once at the end.
TEST(CompositeContent, AuthoredConditionsAndABranchReadTheGatesBlackboard) {
    engine::RegisterType<test_support::RecordingState>("RecordingState");
    engine::Resources::Initialize("tests/framework/actors/data");
    engine::LogCapture log;
    engine::Scene* scene = engine::SceneManager::LoadScene("Gate");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    auto* gate = scene->GetRootGameObjects().front()->GetComponent<StrippedActor>();
    ASSERT_NE(gate, nullptr);
    // The gate is initialized before any condition or state begins on it, since all of them read
    // its blackboard.
    gate->InitializeIfNot();

    auto* fast = engine::Resources::Load<NumericSOCondition>("conditions/fast.asset.json");
    auto* closed = engine::Resources::Load<BoolSOCondition>("conditions/closed.asset.json");
    ASSERT_TRUE(fast != nullptr && closed != nullptr);
    fast->Begin(gate);
    closed->Begin(gate);
    EXPECT_TRUE(fast->Evaluate()) << "3.5 >= 3";
    EXPECT_TRUE(closed->Evaluate()) << "not open";

    auto* branch = gate->transform()->GetChild(0)->sceneObject()->GetComponent<BranchStates>();
    auto* opening = gate->transform()->GetChild(1)->sceneObject()->GetComponent<test_support::RecordingState>();
    auto* idle = engine::Resources::Load<EmptyActorState>("machine/states/idle.asset.json");
    ASSERT_TRUE(branch != nullptr && opening != nullptr && idle != nullptr);
    auto* pool = engine::SceneObject::Create("Pool")->AddComponent<GeneralScriptableObjectPool>();
    branch->Initialize(pool);
    branch->CheckoutEnter(gate);
    // The running state is matched with the loaded asset through RealReference(), not by comparing
    // the two pointers directly.
    EXPECT_EQ(branch->CurrentState()->RealReference(), static_cast<IActorState*>(idle));
    auto* open = engine::Resources::Load<boolCVK>("keys/open.asset.json");
    // Nothing evaluates or steps the branch after this write, so the branch has to react to the
    // variable's change itself. The closed condition, begun earlier, turns false on the same
    // change without a second Begin.
    open->Get(gate->VariableBlackboard())->SetValue(true);
    EXPECT_TRUE(opening->IsRunning());
    EXPECT_FALSE(closed->Evaluate());
    branch->CheckoutExit();

    auto* steps = gate->transform()->GetChild(2)->sceneObject()->GetComponent<SequencedMultiState>();
    ASSERT_NE(steps, nullptr);
    // The sequence is initialized but never entered: its one instance state must exist after
    // Initialize alone, and 0.25 is the authored cooldown.
    steps->Initialize(pool);
    EXPECT_FLOAT_EQ(steps->LoopCooldown(), 0.25f);
    EXPECT_EQ(steps->InstanceStates().size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
}

} // namespace
} // namespace kestrun
