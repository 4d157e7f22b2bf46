// The guard of content/effects_demo: its authored routine sets a variable,
// raises an event its other state hears, waits, stores its position and
// shows its health, logging each step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/ui/text_label.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {
namespace {

TEST(GuardContent, TheAuthoredRoutineRunsItsStatesInOrderAndLogsThem) {
    // Capturing starts before the content is loaded, so errors from loading count as well.
    engine::LogCapture log;
    engine::Resources::Initialize("content/effects_demo");
    engine::Scene* scene = engine::SceneManager::LoadScene("Guard");
    ASSERT_NE(scene, nullptr);
    // Ten steps of 0.125 s make 1.25 s, enough for the routine's half-second wait and the steps
    // after it.
    for (int i = 0; i < 10; ++i) engine::Application::Step(0.125f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    // Comparing the whole list fixes both the order of the steps and that none of them logs twice.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"Guard health set to 6.5", "Guard heard the alarm", "Guard waited half a second",
                                        "Guard stored its post"}));
    engine::SceneObject* guard = scene->GetRootGameObjects().front();
    auto* actor = guard->GetComponent<MonoActor>();
    // The key is loaded from the content, so the lookup uses the asset that the routine was
    // authored with.
    auto* post = engine::Resources::Load<Vector3CVK>("keys/post.asset.json");
    EXPECT_EQ(post->Get(actor->VariableBlackboard())->Value(), engine::Vector3(2, 0, 5));
    engine::TextLabel* text = nullptr;
    // Looks at direct children only and keeps the last label found.
    for (int i = 0; i < guard->transform()->childCount(); ++i)
        if (auto* label = guard->transform()->GetChild(i)->sceneObject()->GetComponent<engine::TextLabel>()) text = label;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "6/10"); // 6.5 rounds to even
    auto* health = engine::Resources::Load<floatCVK>("keys/health.asset.json");
    // No frame is stepped before the check, so the label has to follow the variable's change
    // itself. 7.5 lies between 7 and 8 and goes to the even 8.
    health->Get(actor->VariableBlackboard())->SetValue(7.5f);
    EXPECT_EQ(text->text, "8/10");
}

} // namespace
} // namespace kestrun
