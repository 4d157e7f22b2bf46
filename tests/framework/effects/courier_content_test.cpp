// The courier of content/effects_demo: the simplest actor kind, which gives
// its states no updates of its own, runs per-frame, physics-step and key
// states on the global updater.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/input/input.h"
#include "engine/input/input_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {
namespace {

class CourierContent : public testing::Test {
protected:
    // A fatal check that fails here keeps the test body from running, so the tests can use courier
    // and cart without checking them again.
    void SetUp() override {
        engine::Resources::Initialize("content/effects_demo");
        // Input is shared by the whole process, and a key left pressed by an earlier test would
        // still count in this one.
        engine::Input::Reset();
        engine::Scene* scene = engine::SceneManager::LoadScene("Courier");
        ASSERT_NE(scene, nullptr);
        courier = engine::SceneObject::Find("Courier")->GetComponent<StrippedActor>();
        cart = engine::SceneObject::Find("Cart");
        ASSERT_NE(courier, nullptr);
        ASSERT_NE(cart, nullptr);
        courier->InitializeIfNot();
        courier->Begin();
    }
    // Loads the key asset by its id and resolves it on the courier's blackboard, so it needs the
    // courier that SetUp finds. The id is the file name without its ending.
    template <class Key>
    auto Var(const std::string& id) const {
        return engine::Resources::Load<Key>("keys/" + id + ".asset.json")->Get(courier->VariableBlackboard());
    }
    static void Frames(int count) {
        // Eight steps make a second. The value is exact in binary, so adding it up brings no
        // rounding.
        for (int i = 0; i < count; ++i) engine::Application::Step(0.125f);
    }

    // As a member it is built before SetUp runs, so errors logged while the scene loads are
    // counted too.
    engine::LogCapture log;
    StrippedActor* courier = nullptr;
    engine::SceneObject* cart = nullptr;
};

TEST_F(CourierContent, ItsPerFrameStatesFollowTheCartOnTheGlobalUpdater) {
    // No frame has run yet, so the value can only come from entering the states.
    EXPECT_TRUE(Var<boolCVK>("onGround")->Value()) << "the enter probe";
    cart->GetComponent<engine::Rigidbody>()->SetVelocity({4, 0, 0});
    Frames(4); // half a second: the cart is 2 units on, at the ground's edge
    const engine::Vector3 at = cart->transform()->position();
    // The limit stays below the computed 4 * 0.5 = 2 and leaves room for how the physics steps
    // fall into the frames.
    EXPECT_GT(at.x, 1.5f);
    // Compared exactly, because the position is copied rather than calculated.
    EXPECT_EQ(Var<Vector3CVK>("cartPosition")->Value(), at) << "the position read each frame";
    EXPECT_EQ(engine::SceneObject::Find("Trailer")->transform()->position(), at) << "the synced trailer";
    EXPECT_NEAR(Var<floatCVK>("cartSpeed")->Value(), 4.0f, 1e-3f) << "the speed read each physics step";
    EXPECT_NEAR(cart->transform()->forward().x, 1.0f, 1e-2f) << "turned toward its heading";
    // Another half second brings the cart to about x 4, well past the edge at about 2.
    Frames(4);
    EXPECT_FALSE(Var<boolCVK>("onGround")->Value()) << "the per-frame probe, past the edge";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
}

TEST_F(CourierContent, ItsHornAnswersTheKeyboard) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    auto* horn = engine::SceneObject::Find("Horn")->GetComponent<engine::Image>();
    engine::InputSource::PressKey(engine::KeyCode::Space);
    // The horn changes within a frame update, so the press and the release each need one before
    // the colour is checked.
    Frames(1);
    EXPECT_EQ(horn->color, engine::Color(1, 0, 0, 1));
    engine::InputSource::ReleaseKey(engine::KeyCode::Space);
    Frames(1);
    EXPECT_EQ(horn->color, engine::Color(1, 1, 1, 1));
}

#ifndef NDEBUG
// A step subscribed to no provider never runs: a debug build says so, and
// goes on.
TEST(UpdateHookTest, ASubscriptionToNoProviderIsALoggedErrorInADebugBuild) {
    engine::LogCapture log;
    UpdateHook hook;
    // The action itself is valid, so the missing provider is the one thing wrong with the
    // subscription.
    hook.Subscribe(nullptr, Action<>([] {}));
    hook.SubscribeFixed(nullptr, Action<>([] {}));
    // A refused subscription must not count as one, or the hook would claim a step that is never
    // called.
    EXPECT_FALSE(hook.IsSubscribed());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "UpdateHook: a per-frame subscription to no update provider; its step never runs",
                  "UpdateHook: a physics-step subscription to no update provider; its step never runs"}));
}
#endif

} // namespace
} // namespace kestrun
