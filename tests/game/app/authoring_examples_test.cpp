// The authored examples under content/examples/: each runs from content
// alone, as `scripts/run --content content/examples/<name>` runs it, and
// logs what it did.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/graph/graph_blackboard.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using Lines = std::vector<std::string>;

// Loads an example's first build scene from its own content root, runs it for a set number of 1/60
// s frames, and compares object state and the exact Info log lines at chosen moments. Each test
// opens its log capture before loading, so errors and warnings from the load count as well. Checks
// come in pairs on either side of the expected event, which makes the timing part of what is
// tested.
engine::Scene* LoadExample(const std::string& name) {
    engine::Resources::Initialize("content/examples/" + name);
    engine::Application::SetPlaying(true);
    const auto& scenes = engine::SceneManager::buildScenes();
    return scenes.empty() ? nullptr : engine::SceneManager::LoadScene(scenes.front());
}

// Looks at root objects only; children are reached from a root through its transform. The result
// is null when no root has the name.
engine::SceneObject* Find(engine::Scene* scene, const std::string& name) {
    for (engine::SceneObject* root : scene->GetRootGameObjects())
        if (root->name() == name) return root;
    return nullptr;
}

// Adding 0.5 before the cast rounds to the nearest frame: 0.45 s gives 27 frames and 0.1 s gives
// 6, even if the float product falls just short.
void RunFor(float seconds) { engine::Application::Run(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }

TEST(AuthoringExamples, AGraphWaitsHalfASecondThenSetsAVariable) {
    LogCapture log;
    engine::Scene* scene = LoadExample("wait_then_set");
    ASSERT_NE(scene, nullptr);
    auto* board = Find(scene, "Door")->GetComponent<engine::GraphBlackboard>();
    // 27 frames, just short of the half second; the 6 frames run next bring the total to 33, or
    // 0.55 s, just past it.
    RunFor(0.45f);
    EXPECT_FALSE(board->FindVariable<bool>("opened")->Read());
    RunFor(0.1f);
    EXPECT_TRUE(board->FindVariable<bool>("opened")->Read());
    EXPECT_EQ(log.Texts(LogLevel::Info), (Lines{"Waited 0.5 s; opened = true"}));
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u) << log.Texts().front();
}

TEST(AuthoringExamples, ABoxFallingThroughATriggerRaisesAGameEvent) {
    LogCapture log;
    engine::Scene* scene = LoadExample("box_trigger");
    ASSERT_NE(scene, nullptr);
    // In free fall at 9.81 m/s² a body drops about 1.2 m in this half second, well short of 3 m,
    // and needs about 0.8 s to cover the distance.
    RunFor(0.5f);
    EXPECT_TRUE(log.Texts(LogLevel::Info).empty()) << "the box starts 3 m above the gate";
    RunFor(1.5f);
    EXPECT_EQ(log.Texts(LogLevel::Info), (Lines{"Event fired : BoxPassed"}));
    EXPECT_LT(Find(scene, "Box")->transform()->position().y, -1.0f);
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u) << log.Texts().front();
}

// A weight hangs from a pin on an authored rope; a falling knife passes a
// trigger whose authored calls tear the rope and raise an event.
TEST(AuthoringExamples, ARopeHangsAWeightFromAPinUntilATriggerCutsIt) {
    LogCapture log;
    engine::Scene* scene = LoadExample("rope_cut");
    ASSERT_NE(scene, nullptr);
    engine::SceneObject* weight = Find(scene, "Weight");
    // The rope is the first child of the Ropes root, so Find cannot return it by name.
    auto* rope = Find(scene, "Ropes")->transform()->GetChild(0)->sceneObject()->GetComponent<engine::Rope>();
    ASSERT_NE(rope->blueprint(), nullptr);
    ASSERT_EQ(rope->blueprint()->activeParticleCount(), 21) << "the authored pin holds the last particle";
    ASSERT_EQ(rope->pins().size(), 2u);
    RunFor(0.5f);
    // Accepts heights from -2.3 to -1.7, so the later check for below -3 cannot pass while the
    // weight still hangs here.
    EXPECT_NEAR(weight->transform()->position().y, -2.0f, 0.3f) << "held by the rope";
    EXPECT_TRUE(log.Texts(LogLevel::Info).empty());
    RunFor(1.5f);
    EXPECT_EQ(log.Texts(LogLevel::Info), (Lines{"Event fired : RopeCut"}));
    EXPECT_LT(weight->transform()->position().y, -3.0f) << "falls once cut";
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u) << log.Texts().front();
}

// The open button raises an event; a listener's response shows the panel,
// which fades in; the panel's own button raises another event.
TEST(AuthoringExamples, APanelFadesInOnAnEventAndItsButtonRaisesAnother) {
    LogCapture log;
    engine::Scene* scene = LoadExample("panel_fade");
    ASSERT_NE(scene, nullptr);
    engine::SceneObject* panel = Find(scene, "Panel");
    RunFor(0.1f);
    EXPECT_FALSE(panel->activeSelf()) << "hidden at start";
    // Invokes the button's event directly, without a pointer click; the panel must be active when
    // the call returns, before another frame runs.
    Find(scene, "Open")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(panel->activeSelf());
    RunFor(0.1f);
    // Six frames into the fade, alpha must lie strictly between 0 and 1; after 18 more frames, 0.4
    // s in all, it must be exactly 1.
    const float midway = panel->GetComponent<engine::CanvasGroup>()->alpha();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    RunFor(0.3f);
    EXPECT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    panel->transform()->GetChild(0)->sceneObject()->GetComponent<engine::Button>()->onClick.Invoke();
    // The whole Info log is compared, so the order matters and any extra line fails the test.
    EXPECT_EQ(log.Texts(LogLevel::Info), (Lines{"Event fired : ShowPanel", "Event fired : Play"}));
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u) << log.Texts().front();
}

} // namespace
