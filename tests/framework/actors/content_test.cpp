// An actor, its blackboard and a running state authored in a scene file.

#include <gtest/gtest.h>

#include "actors_test_support.h"
#include "engine/content/resources.h"
#include "engine/core/debug.h"
#include "engine/core/scene.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {
namespace {

TEST(ActorContent, AuthoredActorEntersItsRunningStateWithItsBlackboard) {
    engine::RegisterType<test_support::RecordingState>("RecordingState");
    engine::Resources::Initialize("tests/framework/actors/data");
    engine::LogCapture log;
    engine::Scene* scene = engine::SceneManager::LoadScene("Hero");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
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
    auto variable = speed->Get(state->VariableBlackboard());
    ASSERT_NE(variable, nullptr);
    EXPECT_FLOAT_EQ(variable->Value(), 3.5f);
    actor->StopIfNot();
    EXPECT_EQ(state->own.back(), "Running:AnyExit");
}

} // namespace
} // namespace kestrun
