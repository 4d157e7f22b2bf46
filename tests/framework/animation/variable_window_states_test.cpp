// The variable, signal and sub-state window states: flags lowered at exit
// or kept, the set-bool state's late capture, and the sub-state entered
// for a window, exited by the window's end or by the state's exit.

#include <gtest/gtest.h>

#include <vector>

#include "window_test_support.h"
#include "framework/animation/windows/variable_window_states.h"

namespace kestrun {
namespace {

using namespace test_support;

class VariableWindowStatesTest : public testing::Test {
protected:
    void SetUp() override {
        scene = ActiveScene("variables");
        data = std::make_unique<WindowedCharacter>();
        flag = MakeKey<boolCVK>("flag");
        data->hero.board->SetValueOrCreateNewAndSet(*flag, engine::Boxed::Of(false));
    }
    bool Flag() { return flag->Get(data->hero.board)->Value(); }

    engine::Scene* scene = nullptr;
    std::unique_ptr<WindowedCharacter> data;
    boolCVK* flag = nullptr;
};

TEST_F(VariableWindowStatesTest, TheFlagStateLowersItsFlagsAtExitOnlyWhenAsked) {
    for (bool falseOnExit : {true, false}) {
        auto* state = AuthoredState<AnimationWindowEventFlagState>("Flag", [&](AnimationWindowEventFlagState& s) {
            AnimationWindowEventFlagState::Setup setup;
            setup.GenericKey = data->hit;
            setup.BoolField.Key = flag;
            setup.PlayData.Key = data->playKey;
            s.Setups() = {setup};
            s.SetFalseOnExit(falseOnExit);
        });
        state->CheckoutEnter(data->hero.actor);
        WindowedCharacter::Open(data->play, data->hit);
        EXPECT_TRUE(Flag());
        state->CheckoutExit();
        EXPECT_EQ(Flag(), !falseOnExit);
        data->play->GetEventWindow(data->hit, 0)->Reset();
        flag->Get(data->hero.board)->SetValue(false);
    }
}

struct SetBoolCase {
    const char* name;
    bool openAtEnter;    // a window of the key is at its event when the state enters
    bool exitInside;     // the exit comes inside the window
    bool expectedAfter;  // the variable after the exit
};

class SetBoolCaptureTest : public VariableWindowStatesTest, public testing::WithParamInterface<SetBoolCase> {};

TEST_P(SetBoolCaptureTest, TheDefaultIsCapturedAfterTheStartRunAtEnter) {
    const SetBoolCase& c = GetParam();
    if (c.openAtEnter) WindowedCharacter::Open(data->play, data->hit);
    auto* state = AuthoredState<AnimationWindowEventSetBoolState>("SetBool", [&](AnimationWindowEventSetBoolState& s) {
        AnimationWindowEventSetBoolState::Setup setup;
        setup.GenericKey = data->hit;
        setup.BoolField.Key = flag;
        setup.PlayData.Key = data->playKey;
        setup.StartValue = true;
        setup.EndValue = false;
        setup.ReturnDefaultOnExit = true;
        s.Setups() = {setup};
    });
    state->CheckoutEnter(data->hero.actor);
    EXPECT_EQ(state->RecordAt(0).DefaultValue, c.openAtEnter); // the start's value, or the false it found
    if (!c.openAtEnter) WindowedCharacter::Open(data->play, data->hit);
    EXPECT_TRUE(Flag());
    if (!c.exitInside) {
        WindowedCharacter::Close(data->play, data->hit);
        EXPECT_FALSE(Flag());
    }
    state->CheckoutExit();
    EXPECT_EQ(Flag(), c.expectedAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetBoolCaptureTest,
                         testing::Values(SetBoolCase{"OutsideThenExitInside", false, true, false},
                                         SetBoolCase{"OutsideThroughTheWindow", false, false, false},
                                         SetBoolCase{"OpenAtEnterKeepsTheStartValue", true, true, true}),
                         [](const testing::TestParamInfo<SetBoolCase>& info) { return info.param.name; });

// A sub-state that counts its enters and exits, and its initialisations.
class CountingSubState : public MonoStateComponent, public IInitializedSubState {
public:
    int enters = 0, exits = 0, initialized = 0;
    bool IsInitialized() const override { return initialized > 0; }
    void Initialize(IScriptableObjectPool*) override { ++initialized; }

protected:
    void OnAnyEnter() override { ++enters; }
    void OnAnyExit() override { ++exits; }
};

TEST_F(VariableWindowStatesTest, TheSubStateRunsForTheWindowAndExitLeavesItWhenThePlayDataHasTheKey) {
    engine::RegisterType<CountingSubState>("WindowTestCountingSubState");
    auto* sub = engine::SceneObject::Create("Sub")->AddComponent<CountingSubState>();
    auto make = [&](KinoraPlayDataCVK* playKey) {
        return AuthoredState<AnimationWindowEventStateActivationState>(
            "Activation", [&](AnimationWindowEventStateActivationState& s) {
                AnimationWindowEventStateActivationState::Setup setup;
                setup.GenericKey = data->hit;
                setup.MonoStateComponent = sub;
                setup.PlayData.Key = playKey;
                s.Setups() = {setup};
            });
    };
    auto* state = make(data->playKey);
    state->Initialize(nullptr);
    state->Initialize(nullptr);
    EXPECT_EQ(sub->initialized, 1);
    state->CheckoutEnter(data->hero.actor);
    WindowedCharacter::Open(data->play, data->hit);
    WindowedCharacter::Open(data->other, data->hit); // already running: left alone
    EXPECT_EQ(sub->enters, 1);
    WindowedCharacter::Close(data->play, data->hit);
    EXPECT_EQ(sub->exits, 1);
    WindowedCharacter::Open(data->play, data->hit, 1);
    state->CheckoutExit(); // inside the window, the play data has the key: the sub-state leaves
    EXPECT_FALSE(sub->IsRunning());
    EXPECT_EQ(sub->exits, 2);

    // A play data without windows of the key: exit leaves the sub-state running.
    auto* empty = MakeKey<KinoraPlayDataCVK>("empty");
    data->hero.board->SetValueOrCreateNewAndSet(*empty, engine::Boxed::Of(MakeSetup(Transition(data->clip))->CreatePlayDataInstance()));
    auto* other = make(empty);
    other->CheckoutEnter(data->hero.actor);
    sub->CheckoutEnter(data->hero.actor);
    other->CheckoutExit();
    EXPECT_TRUE(sub->IsRunning());
}

} // namespace
} // namespace kestrun
