// The machine demo of content/machine_demo, loaded and run as the app runs
// it: an actor whose state machine is made of state and transition assets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "framework/actors/core/machines/actor_state_asset.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/actors/core/machines/state_machine_component.h"
#include "game/demo/machine_demo.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The log's lines that contain any of parts, in log order.
std::vector<std::string> Containing(const engine::LogCapture& log, const std::vector<std::string>& parts) {
    std::vector<std::string> found;
    for (const std::string& line : log.Texts(engine::LogLevel::Info))
        for (const std::string& part : parts)
            if (line.find(part) != std::string::npos) {
                found.push_back(line);
                break;
            }
    return found;
}

class MachineDemo : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Initialize("content/machine_demo");
        const auto& scenes = engine::SceneManager::buildScenes();
        ASSERT_FALSE(scenes.empty());
        scene_ = engine::SceneManager::LoadScene(scenes.front());
        ASSERT_NE(scene_, nullptr);
        guard_ = scene_->GetRootGameObjects().front()->GetComponent<kestrun::MonoActor>();
        ASSERT_NE(guard_, nullptr);
        brain_ = guard_->transform()->GetChild(0)->sceneObject()->GetComponent<kestrun::StateMachineComponent>();
        ASSERT_NE(brain_, nullptr);
    }

    engine::LogCapture log_;
    engine::Scene* scene_ = nullptr;
    kestrun::MonoActor* guard_ = nullptr;
    kestrun::StateMachineComponent* brain_ = nullptr;
};

TEST_F(MachineDemo, RunsHeadlessAndLogsEachChangeInOrder) {
    engine::Application::Run(600, kFrame);

    // The machine's own lines: the start, then per change the new state and the one it leaves.
    const std::string guard = "Guard";
    const std::vector<std::string> states = {"Idle", "Walk", "Look", "Idle", "Walk", "Look", "Idle"};
    std::vector<std::string> expected = {guard + " Will be starting with initial state Idle(Clone)"};
    for (size_t i = 1; i < states.size(); ++i) {
        expected.push_back(guard + " Will be starting a new state with name = " + states[i] + " - " + states[i]);
        expected.push_back(guard + " exiting it's current state " + states[i - 1] + "(Clone)");
    }
    EXPECT_EQ(Containing(log_, {"Will be starting", "exiting it's current state"}), expected);

    // Stopped, the machine ends in the state it reached and hands it back.
    guard_->StopIfNot();
    EXPECT_EQ(Containing(log_, {"ending state machine"}),
              std::vector<std::string>{guard + " ending state machine with state Idle(Clone)"});
    EXPECT_FALSE(brain_->StateMachine().IsRunning());
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0u) << (log_.Texts().empty() ? "" : log_.Texts().front());
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 0u);
}

// Each change comes at the first evaluation once the state has been in for
// its transition's authored seconds: never earlier, and at most one
// evaluation period (0.5 s, plus a frame of the countdown) later.
TEST_F(MachineDemo, EachStateLastsItsTransitionsAuthoredTime) {
    auto* restOver = engine::Resources::Load<game::TimeInStateTransition>("transitions/RestOver.asset.json");
    auto* walkOver = engine::Resources::Load<game::TimeInStateTransition>("transitions/WalkOver.asset.json");
    auto* lookOver = engine::Resources::Load<game::TimeInStateTransition>("transitions/LookOver.asset.json");
    ASSERT_TRUE(restOver != nullptr && walkOver != nullptr && lookOver != nullptr);
    const std::vector<float> seconds = {restOver->Seconds(), walkOver->Seconds(), lookOver->Seconds()};
    EXPECT_EQ(seconds, (std::vector<float>{1.2f, 1.7f, 0.7f}));

    engine::Application::SetPlaying(true);
    kestrun::IActorState* last = nullptr;
    float enteredAt = 0.0f;
    int changes = 0;
    for (int frame = 0; frame < 600; ++frame) {
        engine::Application::Step(kFrame);
        kestrun::IActorState* current = brain_->StateMachine().CurrentState();
        ASSERT_NE(current, nullptr);
        current = current->RealReference();
        if (current == last) continue;
        const float now = engine::Time::time();
        if (last != nullptr) {
            const float authored = seconds[static_cast<size_t>(changes) % seconds.size()];
            EXPECT_GE(now - enteredAt, authored) << "change " << changes;
            EXPECT_LE(now - enteredAt, authored + 0.5f + 2 * kFrame) << "change " << changes;
            ++changes;
        }
        last = current;
        enteredAt = now;
    }
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0u) << (log_.Texts().empty() ? "" : log_.Texts().front());
}

} // namespace
