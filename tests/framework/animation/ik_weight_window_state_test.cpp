// The IK weight window state: the solver's weight blended along a window
// in the target and start-end modes, the progress measured against the
// key's first window and not clamped, and exit putting the captured
// weight back or leaving the last one.

#include <gtest/gtest.h>

#include <vector>

#include "window_test_support.h"
#include "engine/animation/ik_solvers.h"
#include "framework/animation/windows/ik_weight_window_state.h"

namespace kestrun {
namespace {

using namespace test_support;
using IKWeight = AnimationWindowEventIKWeightState;

class IKWeightWindowStateTest : public testing::Test {
protected:
    void SetUp() override {
        scene = ActiveScene("ikweight");
        data = std::make_unique<WindowedCharacter>();
        solver = data->hero.object->AddComponent<engine::LimbIK>();
        solver->IKPositionWeight = 0.2f;
        data->hero.board->SetValueOrCreateNewAndSet(*ikKey, engine::Boxed::Of(IKRef(solver)));
        data->play->PlayOnKinora(data->hero.player);
    }
    IKWeight* State(const std::function<void(IKWeight::RefSetup&)>& edit = {}) {
        return AuthoredState<IKWeight>("IKWeight", [&](IKWeight& s) {
            IKWeight::RefSetup setup;
            setup.GenericKey = data->cast; // one window, 0.5 .. 0.75
            setup.IK.Key = ikKey;
            setup.PlayData.Key = data->playKey;
            if (edit) edit(setup);
            s.Setups() = {setup};
        });
    }
    // The prime state at a normalized time, then the state's frame step.
    void At(IKWeight* state, float time) {
        data->play->PrimeState()->SetNormalizedTime(time);
        state->OnUpdate();
    }

    engine::Scene* scene = nullptr;
    std::unique_ptr<WindowedCharacter> data;
    IKCVK* ikKey = MakeKey<IKCVK>("hand");
    engine::LimbIK* solver = nullptr;
};

TEST_F(IKWeightWindowStateTest, TheDefaultRecordRisesSmoothlyFromTheCapturedWeightToOneAndExitRestoresIt) {
    auto* state = State();
    state->CheckoutEnter(data->hero.actor);
    At(state, 0.4f); // outside the window: untouched
    EXPECT_FLOAT_EQ(solver->IKPositionWeight, 0.2f);
    WindowedCharacter::Feed(data->play, data->cast, 0, 0.5f);
    EXPECT_FLOAT_EQ(solver->IKPositionWeight, 0.2f); // W(0)
    std::vector<float> weights;
    for (float time : {0.55f, 0.625f, 0.7f}) {
        At(state, time);
        weights.push_back(solver->IKPositionWeight);
    }
    EXPECT_LT(0.2f, weights[0]);
    EXPECT_LT(weights[0], weights[1]);
    EXPECT_NEAR(weights[1], 0.6f, 1e-5f); // halfway along the ease: 0.2 + 0.8 x 0.5
    EXPECT_LT(weights[1], weights[2]);
    EXPECT_LT(weights[2], 1.0f);
    WindowedCharacter::Close(data->play, data->cast);
    EXPECT_FLOAT_EQ(solver->IKPositionWeight, 1.0f);
    At(state, 0.8f);
    EXPECT_FLOAT_EQ(solver->IKPositionWeight, 1.0f);
    state->CheckoutExit();
    EXPECT_FLOAT_EQ(solver->IKPositionWeight, 0.2f);
}

TEST_F(IKWeightWindowStateTest, TheStartEndModeFadesBetweenItsTwoWeightsAndTheProgressIsNotClamped) {
    auto* state = State([](IKWeight::RefSetup& setup) {
        setup.UsedMode = IKWeight::RefSetup::Mode::StartEnd;
        setup.StartPositionWeight = 1.0f;
        setup.EndPositionWeight = 0.0f;
        setup.Curve = KeyedCurve::Of(engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 2.0f));
        setup.SetToDefaultOnExit = false;
    });
    state->CheckoutEnter(data->hero.actor);
    WindowedCharacter::Feed(data->play, data->cast, 0, 0.5f);
    EXPECT_FLOAT_EQ(solver->IKPositionWeight, 1.0f);
    At(state, 0.5625f); // a quarter through
    EXPECT_FLOAT_EQ(solver->IKPositionWeight, 0.75f);
    // Past the end before the end notification (a loop): p = 1.5, the curve's
    // 1.5 clamped to 1.
    At(state, 0.875f);
    EXPECT_FLOAT_EQ(solver->IKPositionWeight, 0.0f);
    At(state, 0.6875f); // three quarters
    state->CheckoutExit(); // the last weight stays
    EXPECT_FLOAT_EQ(solver->IKPositionWeight, 0.25f);
}

TEST_F(IKWeightWindowStateTest, EveryWindowOfTheKeyDrivesTheRecordButTheProgressIsAgainstTheFirst) {
    auto* state = State([&](IKWeight::RefSetup& setup) {
        setup.GenericKey = data->hit; // 0.25 .. 0.5 and 0.75 .. 1
        setup.Curve = KeyedCurve::Of(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    });
    state->CheckoutEnter(data->hero.actor);
    WindowedCharacter::Feed(data->play, data->hit, 1, 0.75f); // the second window starts
    EXPECT_FLOAT_EQ(solver->IKPositionWeight, 0.2f);
    At(state, 0.8f); // against 0.25 .. 0.5: p = 2.2, clamped by the curve to 1
    EXPECT_FLOAT_EQ(solver->IKPositionWeight, 1.0f);
    state->CheckoutExit();
    EXPECT_FLOAT_EQ(solver->IKPositionWeight, 0.2f);
}

} // namespace
} // namespace kestrun
