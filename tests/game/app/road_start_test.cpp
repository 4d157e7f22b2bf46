// The road's first step: while the start-up runner waits for a process (the
// publisher's core SDK not up yet), the main scene holds its SDK wait and no
// level loads; once the SDK is up the runner ends and level 1 loads.

#include <gtest/gtest.h>

#include <memory>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "game/app/start_up_step.h"
#include "game/services/sdk/sdk_doubles.h"
#include "game/services/sdk/sdk_services.h"
#include "game/services/startup/runner/runtime_initializer.h"
#include "level_play.h"

namespace game::test {
namespace {

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Application::Step(1.0f / 60.0f);
}

TEST(RoadStart, TheFirstLevelWaitsUntilTheStartUpProcessesHaveEnded) {
    UseFreshSaveFolder();
    engine::Resources::Initialize("content");
    auto core = std::make_shared<FakeCoreSdk>();
    SdkServices::InstallCore(core);
    RuntimeInitializer::Initialize();
    ASSERT_TRUE(RuntimeInitializer::IsRunning()) << "the first process waits for the core SDK";
    engine::LogCapture log;
    ASSERT_NE(engine::SceneManager::LoadScene("Main"), nullptr);
    Frames(30);
    auto* step = engine::SceneObject::Find("StartUp")->GetComponent<StartUpStep>();
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->IsRunning()) << "the road holds its SDK wait";
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Level1"), nullptr) << "no level before the start-up";
    EXPECT_TRUE(log.Contains("Road: StartUp"));

    core->FireInitialized();
    for (int frame = 0; frame < 300 && engine::SceneObject::Find("Level1") == nullptr; ++frame) Frames(1);
    EXPECT_FALSE(RuntimeInitializer::IsRunning());
    EXPECT_FALSE(step->IsRunning());
    EXPECT_NE(engine::SceneObject::Find("Level1"), nullptr) << "level 1 loads once the processes have ended";
    engine::Application::Quit();
}

} // namespace
} // namespace game::test
