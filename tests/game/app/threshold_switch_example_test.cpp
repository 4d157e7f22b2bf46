// The authored example content/examples/threshold_switch: a float on the
// actor's blackboard passing a threshold changes its machine's state, with
// no code but the framework's. Its heater raises the float by its rate each
// second, so a plain run reaches the threshold by itself.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/machines/actor_state_asset.h"
#include "framework/actors/core/machines/state_machine_component.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {
namespace {

class ThresholdSwitchContent : public ::testing::Test {
protected:
    // Everything here depends on order: the content root before any load, playing before the scene
    // loads, and the scene before its objects are looked up. The ASSERTs stop the set-up at the
    // first missing piece, before a null pointer is used.
    void SetUp() override {
        engine::Resources::Initialize("content/examples/threshold_switch");
        engine::Application::SetPlaying(true);
        scene = engine::SceneManager::LoadScene("ThresholdSwitch");
        ASSERT_NE(scene, nullptr);
        // The lookup follows the scene's layout: the boiler is its first root object and carries
        // the Actor, while the state machine sits on the boiler's first child. Reordering either
        // in the scene file breaks the fixture.
        boiler = scene->GetRootGameObjects().front();
        machine = boiler->transform()->GetChild(0)->sceneObject()->GetComponent<StateMachineComponent>();
        ASSERT_NE(machine, nullptr);
        heat = engine::Resources::Load<floatCVK>("keys/Heat.asset.json");
        alarm = engine::Resources::Load<EmptyActorState>("states/Alarm.asset.json");
        ASSERT_TRUE(heat != nullptr && alarm != nullptr);
    }

    void Run(int frames) { engine::Application::Run(frames, 1.0f / 60.0f); }
    void SetHeat(float value) { Set(heat, value); }
    void SetHeatRate(float value) { Set(engine::Resources::Load<floatCVK>("keys/HeatRate.asset.json"), value); }
    // Writes to the variable on the boiler's own blackboard, the one its machine reacts to, and
    // not to the key asset, which only names it. The variable must exist there, as the result of
    // Get is used unchecked.
    void Set(floatCVK* key, float value) {
        key->Get(boiler->GetComponent<Actor>()->VariableBlackboard())->SetValue(value);
    }
    bool InAlarm() const {
        // The state the machine runs is not compared directly: RealReference gives the asset
        // behind it, which is matched with the loaded Alarm asset. Before the machine has a state
        // the answer is false.
        IActorState* current = machine->StateMachine().CurrentState();
        return current != nullptr && current->RealReference() == static_cast<IActorState*>(alarm);
    }

    // A member, so it is built before SetUp runs and the checks for no errors or warnings cover
    // the loading of the scene too.
    engine::LogCapture log;
    engine::Scene* scene = nullptr;
    engine::SceneObject* boiler = nullptr;
    StateMachineComponent* machine = nullptr;
    floatCVK* heat = nullptr;
    EmptyActorState* alarm = nullptr;
};

TEST_F(ThresholdSwitchContent, TheMachineChangesStateOnceTheFloatReachesTheThreshold) {
    // Stops the heater, so the heat changes only through SetHeat and the values around the
    // threshold stay exact.
    SetHeatRate(0.0f);
    Run(30);
    ASSERT_NE(machine->StateMachine().CurrentState(), nullptr) << "the machine runs from the first frame";
    EXPECT_FALSE(InAlarm());
    SetHeat(4.9f);
    Run(30);
    EXPECT_FALSE(InAlarm()) << "below the threshold";
    SetHeat(5.0f);
    Run(30);
    EXPECT_TRUE(InAlarm()) << "5 >= 5 switches the machine";
    EXPECT_TRUE(log.ContainsSubstring("Boiler Will be starting a new state with name = Alarm - Alarm"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u)
        << (log.Texts().empty() ? "" : log.Texts().front());
}

// Left alone, the heater's 1 a second brings the heat to 5 after 5 s.
TEST_F(ThresholdSwitchContent, TheHeaterTripsTheMachineByItself) {
    // 4 * 60 + 45 is 285 frames, 4.75 s at 60 a second, a quarter of a second short of the
    // threshold. The next 30 frames bring it to 315 frames or 5.25 s, so small rounding in the
    // summed heat can't decide either check.
    Run(4 * 60 + 45);
    EXPECT_FALSE(InAlarm()) << "about 4.75 of 5";
    Run(30);
    EXPECT_TRUE(InAlarm());
    EXPECT_TRUE(log.ContainsSubstring("Boiler Will be starting a new state with name = Alarm - Alarm"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u)
        << (log.Texts().empty() ? "" : log.Texts().front());
}

} // namespace
} // namespace kestrun
