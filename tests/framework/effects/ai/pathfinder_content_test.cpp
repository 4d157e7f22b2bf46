// The pathfinder of content/ai_demo: an AI whose preset holds its seeker
// walks from one side of a wall to the goal on the other, on the
// navigation mesh baked from the scene's colliders, driven by the light
// path-finding state and the physical movement state.

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"
#include "engine/navigation/seeker.h"
#include "engine/physics/collider.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/animation/pathfinding/pathfinding_keys.h"

namespace kestrun {
namespace {

engine::SceneObject* Root(engine::Scene& scene, const std::string& name) {
    for (engine::SceneObject* root : scene.GetRootGameObjects())
        if (root->name() == name) return root;
    return nullptr;
}

TEST(PathfinderContent, WalksAroundTheWallToTheGoal) {
    engine::LogCapture log;
    engine::Resources::Initialize("content/ai_demo");
    engine::Scene* scene = engine::SceneManager::LoadScene("Pathfinder");
    ASSERT_NE(scene, nullptr);
    engine::SceneObject* walker = Root(*scene, "Walker");
    const engine::SceneObject* goal = Root(*scene, "Goal");
    const auto* wall = Root(*scene, "Wall")->GetComponent<engine::BoxCollider>();
    ASSERT_NE(walker, nullptr);
    engine::Application::Step(0.02f);
    // The preset put the walker's own seeker under its key.
    auto* seekerKey = engine::Resources::Load<SeekerCVK>("keys/seeker.asset.json");
    ASSERT_NE(seekerKey, nullptr);
    EXPECT_EQ(seekerKey->Get(walker->GetComponent<MonoActor>()->VariableBlackboard())->Value().get(),
              walker->GetComponent<engine::Seeker>());

    const engine::Bounds box = wall->bounds();
    float clearance = 100.0f;
    float seconds = 0.0f;
    while (seconds < 10.0f && engine::Vector3::Distance(walker->transform()->position(), goal->transform()->position()) > 0.6f) {
        engine::Application::Step(0.02f);
        seconds += 0.02f;
        const engine::Vector3 at = walker->transform()->position();
        const engine::Vector3 axis(at.x, engine::Mathf::Clamp(at.y + 0.9f, box.min().y, box.max().y), at.z);
        clearance = engine::Mathf::Min(clearance, engine::Vector3::Distance(box.ClosestPoint(axis), axis));
    }
    EXPECT_LT(seconds, 10.0f);
    EXPECT_LE(engine::Vector3::Distance(walker->transform()->position(), goal->transform()->position()), 0.6f);
    EXPECT_GT(clearance, 0.4f) << "the walker's capsule touched the wall";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Texts(engine::LogLevel::Error).front();
}

} // namespace
} // namespace kestrun
