// The track of content/animation_demo: a cart that a speed state drives
// along a spline by its speed curve, an arrival flag, and a fuel gauge that
// its fill state shows as a share of its material's fill property.

#include <gtest/gtest.h>

#include "animation_test_support.h"
#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/scene.h"
#include "engine/render/mesh_renderer.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/animation/splines/spline_rigidbody_movement.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {
namespace {

class TrackContentTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Initialize("content/animation_demo");
        scene = engine::SceneManager::LoadScene("Track");
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
        for (engine::SceneObject* root : scene->GetRootGameObjects()) {
            if (root->name() == "Cart") cart = root->GetComponent<SplineRigidbodyMovement>();
            if (root->name() == "Gauge") gauge = root->GetComponent<engine::MeshRenderer>();
            if (root->name() == "Driver") driver = root->GetComponent<MonoActor>();
        }
        ASSERT_NE(cart, nullptr);
        ASSERT_NE(gauge, nullptr);
        ASSERT_NE(driver, nullptr);
    }
    template <class Key>
    auto Variable(const char* path) {
        return engine::Resources::Load<Key>(path)->Get(driver->VariableBlackboard());
    }
    static void Step() { engine::Application::Step(engine::Time::fixedDeltaTime()); }

    engine::LogCapture log;
    engine::Scene* scene = nullptr;
    SplineRigidbodyMovement* cart = nullptr;
    engine::MeshRenderer* gauge = nullptr;
    MonoActor* driver = nullptr;
};

TEST_F(TrackContentTest, TheCartRunsTheTrackByItsCurveAndTheGaugeShowsTheFuel) {
    driver->InitializeIfNot();
    driver->BeginIfNot();
    ASSERT_TRUE(driver->IsRunning());
    EXPECT_FLOAT_EQ(cart->MoveSpeed(), 5.0f); // 10 x the curve's 0.5 at the start
    EXPECT_FALSE(Variable<boolCVK>("keys/arrived.asset.json")->Value());
    float share = 0.0f;
    ASSERT_TRUE(gauge->TryGetFill(share));
    EXPECT_FLOAT_EQ(share, 0.75f); // 3 of 0 .. 4
    Variable<floatCVK>("keys/fuel.asset.json")->SetValue(1.0f);
    ASSERT_TRUE(gauge->TryGetFill(share));
    EXPECT_FLOAT_EQ(share, 0.25f);

    for (int i = 0; i < 200 && !cart->IsAtEnd(); ++i) Step();
    EXPECT_TRUE(cart->IsAtEnd());
    EXPECT_TRUE(Variable<boolCVK>("keys/arrived.asset.json")->Value());
    EXPECT_GT(cart->MoveSpeed(), 14.0f); // near the curve's 1.5 at the end
    for (const std::string& text : log.Texts(engine::LogLevel::Error)) ADD_FAILURE() << text;
}

} // namespace
} // namespace kestrun
