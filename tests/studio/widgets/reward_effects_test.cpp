// The coin-collect and unlock effects on real UI objects, tweens and
// routines: coin counts and equal steps, the exact total at the end, the
// material copy and its timed float animations.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "studio/data/data_assets.h"
#include "studio/widgets/ui_coin_collect.h"
#include "studio/widgets/unlock_vfx.h"

namespace {

using engine::Application;
using engine::SceneObject;
using engine::Vector3;

// Runs two reward widgets in whole frames of 0.125 s and checks their state after a counted number
// of frames. The fixtures build a widget and the objects it points to, and a test then starts the
// effect and steps the clock. The frame length is a power of two, so sums of frame times are exact
// and floats can be compared with EXPECT_EQ. The raw pointers belong to the engine, which the test
// main resets around every test.
constexpr float kFrame = 0.125f;

class UICoinCollectTest : public testing::Test {
protected:
    void SetUp() override {
        SceneObject* object = SceneObject::CreateUI("Reward");
        coins = object->AddComponent<velmor::UICoinCollect>();
        SceneObject* coin = SceneObject::CreateUI("Coin");
        coin->AddComponent<engine::Image>();
        coins->CoinTemplate = coin;
        SceneObject* counter = SceneObject::CreateUI("Counter");
        counter->transform()->SetPosition({300.0f, 900.0f, 0.0f});
        coins->CoinMovePosition = counter->transform();
        // The controller has a trigger but no layers, so no transition uses the trigger up and
        // GetBool still reads it as true many frames after the widget set it.
        auto* controller = engine::DataAsset::Create<engine::AnimatorController>();
        engine::AnimatorParameter play;
        play.name = "Play";
        play.type = engine::AnimatorParameterType::Trigger;
        controller->parameters = {play};
        pulse = counter->AddComponent<engine::Animator>();
        pulse->SetController(controller);
        coins->CoinMovedPositionIconAnimator = pulse;
        coins->ButtonCoinIcon = SceneObject::CreateUI("CoinIcon");
        coins->NumberOfAnimatedCoin = 10;
        coins->firstDuration = 0.25f;
        coins->secondDuration = 0.25f;
    }

    // Set comes first, because it supplies the range and the callback that PlayAnimation works
    // through. told receives running totals, not steps. The 0.5 s delay takes four frames.
    void Play(int from, int to) {
        coins->Set(from, to, [this](int shown) { told.push_back(shown); });
        coins->PlayAnimation(0.5f, [this] { ++ended; });
    }

    // Counts the coins in flight: the copies under the widget.
    int Flying() const { return coins->transform()->childCount(); }

    velmor::UICoinCollect* coins = nullptr;
    engine::Animator* pulse = nullptr;
    std::vector<int> told;
    int ended = 0;
};

TEST_F(UICoinCollectTest, FewerUnitsThanCoinsFlyOneCoinPerUnit) {
    Play(100, 103);
    Application::Run(6, kFrame); // the delay and the first coins
    EXPECT_EQ(Flying(), 3);
    Application::Run(10, kFrame);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(told, (std::vector<int>{101, 102, 103}));
    EXPECT_TRUE(pulse->GetBool("Play"));
}

// The step is a tenth of the gain as a whole number. From 100 to 125 that is 2.5, which becomes 2,
// so the last coin shows 120 and the end must supply the missing 5. From 0 to 100 the last coin
// already shows the total.
TEST_F(UICoinCollectTest, ArrivalsAddRoundedEqualStepsAndTheEndSetsTheExactTotal) {
    struct Case {
        int from, to;
        int step;
    };
    for (const Case& c : {Case{100, 125, 2}, Case{0, 100, 10}}) {
        told.clear();
        ended = 0;
        Play(c.from, c.to);
        Application::Run(24, kFrame); // every coin landed, the tail still running
        ASSERT_EQ(told.size(), 10u) << c.to;
        for (size_t i = 0; i < told.size(); ++i) EXPECT_EQ(told[i], c.from + c.step * static_cast<int>(i + 1));
        EXPECT_EQ(ended, 0);
        Application::Run(8, kFrame);
        EXPECT_EQ(coins->current(), c.to);
        EXPECT_EQ(told.back(), c.to);
        EXPECT_EQ(ended, 1);
    }
}

// The total falls from 50 to 40, so there is no unit for a coin to carry. The icon pulse, the end
// callback and the write to the counter must still happen without a landing.
TEST_F(UICoinCollectTest, NothingGainedFliesNoCoinAndStillStoresTheTotal) {
    auto* counter = engine::DataAsset::Create<velmor::IntData>();
    counter->SetData(50);
    coins->Set(counter, 40);
    EXPECT_EQ(coins->difference(), -10);
    coins->PlayAnimation(0.5f, [this] { ++ended; });
    Application::Run(4, kFrame);
    EXPECT_EQ(coins->ButtonCoinIcon->transform()->localScale(), Vector3::One()); // the pulse starts after the delay
    Application::Run(2, kFrame);
    EXPECT_GT(coins->ButtonCoinIcon->transform()->localScale().x, 1.0f);
    EXPECT_EQ(Flying(), 0);
    Application::Run(16, kFrame);
    EXPECT_EQ(coins->ButtonCoinIcon->transform()->localScale(), Vector3::One());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(counter->Data(), 40);
}

TEST_F(UICoinCollectTest, ARestartKeepsFlyingCoinsCounting) {
    Play(0, 100);
    Application::Run(6, kFrame);
    const int flying = Flying();
    ASSERT_GT(flying, 0);
    // The new delay lasts four frames and the test stops when it ends, so whatever told holds then
    // comes from coins launched before the restart.
    coins->PlayAnimation(0.5f, nullptr); // restart from the delay
    Application::Run(4, kFrame);
    EXPECT_EQ(static_cast<int>(told.size()), flying);
}

class UnlockVFXTest : public testing::Test {
protected:
    void SetUp() override {
        SceneObject* object = SceneObject::CreateUI("Item");
        image = object->AddComponent<engine::Image>();
        shared = engine::DataAsset::Create<engine::Material>();
        image->SetMaterial(shared);
        vfx = object->AddComponent<velmor::UnlockVFX>();
        vfx->Delay = 0.25f;
        // The values are start, end, reset and duration. The resets 0.25 and 3 differ from both
        // ends of their ranges, so the final checks can tell a reset from a finished run.
        vfx->Animations = {{"_Shine", 0.0f, 1.0f, 0.25f, 0.5f}, {"_Glow", 5.0f, 9.0f, 3.0f, 0.0f}};
    }

    float Shine() const { return vfx->material()->GetFloat("_Shine"); }

    engine::Image* image = nullptr;
    engine::Material* shared = nullptr;
    velmor::UnlockVFX* vfx = nullptr;
};

TEST_F(UnlockVFXTest, AnimatesItsOwnMaterialCopyInOrderAndLeavesTheResetValues) {
    vfx->Play();
    ASSERT_NE(vfx->material(), nullptr);
    EXPECT_NE(vfx->material(), shared);
    EXPECT_EQ(image->material(), vfx->material());
    Application::Run(2, kFrame); // the 0.25 s delay ends, and the first step follows in that frame
    EXPECT_EQ(Shine(), 0.25f);
    // One frame is a quarter of the 0.5 s run, so the value climbs by 0.25 per frame. _Glow must
    // stay absent until _Shine is done.
    Application::Step(kFrame);
    EXPECT_EQ(Shine(), 0.5f);
    EXPECT_FALSE(vfx->material()->HasProperty("_Glow"));
    Application::Run(3, kFrame);
    EXPECT_EQ(Shine(), 0.25f); // its reset value
    // A zero-length animation leaves its reset value in the same frame.
    EXPECT_EQ(vfx->material()->GetFloat("_Glow"), 3.0f);
    EXPECT_FALSE(shared->HasProperty("_Shine"));
}

// At time scale 0 the 0.25 s delay still runs out, but the animation gets no time and holds its
// start value until the scale returns to 1.
TEST_F(UnlockVFXTest, WaitsInRealTimeButStallsWhileTimeStands) {
    engine::Time::SetTimeScale(0.0f);
    vfx->Play();
    Application::Run(10, kFrame);
    EXPECT_EQ(Shine(), 0.0f); // started, and not moving
    engine::Time::SetTimeScale(1.0f);
    Application::Run(6, kFrame);
    EXPECT_EQ(vfx->material()->GetFloat("_Glow"), 3.0f);
}

// Four frames bring the value to 0.75. Disabling must keep it there, without finishing the run,
// writing the reset value or starting _Glow.
TEST_F(UnlockVFXTest, DisablingStopsTheSeriesWhereItIs) {
    vfx->Play();
    Application::Run(4, kFrame);
    const float reached = Shine();
    vfx->SetEnabled(false);
    Application::Run(6, kFrame);
    EXPECT_EQ(Shine(), reached);
    EXPECT_FALSE(vfx->material()->HasProperty("_Glow"));
}

// Stands outside the fixture, whose image already has a material. Play must return normally and
// leave material() null.
TEST(UnlockVFX, AnImageWithoutAMaterialIsAnError) {
    auto* vfx = SceneObject::CreateUI("Bare")->AddComponent<velmor::UnlockVFX>();
    vfx->Play();
    EXPECT_EQ(vfx->material(), nullptr);
}

} // namespace
