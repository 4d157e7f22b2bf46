// The worked example of content/examples, loaded and run as the app runs it.

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "game/demo/example_components.h"

namespace {

TEST(WorkedExample, CountsFromTheAuthoredValueOnEachRaise) {
    engine::Resources::Initialize("content/examples");
    engine::LogCapture log;
    ASSERT_NE(engine::SceneManager::LoadScene("Counter"), nullptr);
    engine::Application::Run(200, 1.0f / 60.0f);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"Count: 42", "Count: 43", "Count: 44"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

// A field whose key the blackboard lacks logs with its component as the
// context, so the reader finds the object to mend.
TEST(WorkedExample, AFieldWithoutAVariableLogsItsHolder) {
    engine::Resources::Initialize("tests/game/app/data");
    engine::Application::SetPlaying(true);
    engine::LogCapture log;
    engine::Scene* scene = engine::SceneManager::LoadScene("Unkeyed");
    ASSERT_NE(scene, nullptr);
    engine::Application::Step(1.0f / 60.0f);
    auto* counter = scene->GetRootGameObjects().front()->GetComponent<game::ExampleCounter>();
    ASSERT_NE(counter, nullptr);
    ASSERT_FALSE(log.Lines().empty());
    const engine::LogLine& line = log.Lines().back();
    EXPECT_EQ(line.text, "Count Variable is null, field is using default value but this field was not set to CanBeNull!");
    EXPECT_EQ(line.contextId, counter->GetInstanceID());
}

} // namespace
