// A playable level of the default content made a corrected level with a
// tutorial, as authored in tests/game/level_flow/data/tutorials: a wrong
// drawing is refused at the start button and the full tutorial shows the
// known solution; drawing it brings the button back and starts the
// simulation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content_loader.h"
#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/input/input_source.h"
#include "engine/render/camera.h"
#include "framework/foundation/events/event_signal_container.h"
#include "game/level_flow/tutorials/level_solution_corrected_level.h"
#include "game/level_flow/tutorials/tutorial_controller.h"
#include "game/level_flow/wiring/level_wiring.h"
#include "game/rope/drawing/rope_connection_controller.h"
#include "game/rope/drawing/rope_controller.h"
#include "game/rope/drawing/start_simulation_button.h"

namespace game::test {
namespace {

using engine::Vector3;

// Loads an authored scene file, plays it with simulated mouse input and follows one refused and
// one accepted press of the start button. Draw() turns pin names into world positions, Screen()
// turns those into mouse positions, and Step() advances the application so the components can
// react. The order matters: the scene is registered before it is loaded, the game mode starts
// before anything is drawn, and the refusal comes before the tutorial it triggers.
constexpr float kFrame = 0.02f;

void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Application::Step(kFrame);
}

// Drops the depth of the projected point. The scene needs a main camera by the time this is
// called, since its result is used unchecked.
engine::Vector2 Screen(Vector3 world) {
    Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

Vector3 PinAt(const std::string& name) { return engine::SceneObject::Find(name)->transform()->position(); }

// Drags the mouse from one named pin to another. The press is held for 5 frames before moving, the
// path takes 20 more and the release 2, so one call costs 27 frames, or 0.54 s at kFrame.
void Draw(const std::string& from, const std::string& to) {
    const Vector3 a = PinAt(from);
    const Vector3 b = PinAt(to);
    engine::InputSource::SetMousePosition(Screen(a));
    engine::InputSource::PressMouseButton(0);
    Step(5);
    // Starts at 1 because the mouse is already on the first pin; i = 10 is halfway and i = 20
    // lands exactly on the second pin.
    for (int i = 1; i <= 20; ++i) {
        engine::InputSource::SetMousePosition(Screen(a + (b - a) * (static_cast<float>(i) / 20.0f)));
        Step(1);
    }
    engine::InputSource::ReleaseMouseButton(0);
    Step(2);
}

TEST(CorrectedContentLevel, AWrongDrawingIsRefusedThenTheKnownSolutionStartsTheSimulation) {
    engine::Resources::Initialize("content");
    engine::Application::SetPlaying(true);
    // Makes the fixed step equal to the frame step, so both advance by the same 0.02 s.
    engine::Time::SetFixedDeltaTime(kFrame);
    engine::SceneManager::RegisterScene("CorrectedLevel5", [](engine::Scene& scene) {
        return engine::LoadSceneFile("tests/game/level_flow/data/tutorials", "CorrectedLevel5.scene.json", scene);
    });
    engine::LogCapture log;
    ASSERT_NE(engine::SceneManager::LoadScene("CorrectedLevel5"), nullptr);
    Step(1);
    // Only the game-mode listeners miss the application's controller, which this test stands in for.
    for (const std::string& error : log.Texts(engine::LogLevel::Error))
        EXPECT_EQ(error, "There is no ZidazizGameModeBehaviourController in the scene!");

    auto* check = engine::SceneObject::Find("CorrectedLevel")->GetComponent<LevelSolutionCorrectedLevel>();
    auto* tutorial = engine::SceneObject::Find("Tutorial")->GetComponent<TutorialController>();
    auto* start = engine::SceneObject::Find("StartButton")->GetComponent<StartSimulationButton>();
    auto* wiring = engine::SceneObject::Find("Level5")->GetComponent<LevelWiring>();
    auto* controller = engine::SceneObject::Find("RopeRig")->GetComponent<RopeController>();
    // Stops here if a component was not found, as all five pointers are used below.
    ASSERT_TRUE(check && tutorial && start && wiring && controller);

    // The game mode starts, as the application's game-mode machine tells its listeners.
    check->OnGameModeInitialize(true);
    engine::Resources::Load<kestrun::EventSignalContainer<>>("flow/events/GameModeStart")->Raise();
    check->OnGameModeStart(true);
    EXPECT_EQ(check->ropeController(), controller) << "the authored scene-object fields resolve";
    EXPECT_EQ(check->tutorialController(), tutorial);
    Step(1);

    Draw("Pin2", "Pin3"); // the restricted couple
    // One rope must exist before the press, or the empty list checked afterwards would prove
    // nothing about undoing it.
    ASSERT_EQ(controller->Ropes().size(), 1u);
    ASSERT_TRUE(start->IsActivated());
    // Clears earlier messages so that "Rejected" can come only from the click.
    log.Clear();
    EXPECT_TRUE(start->button()->Click());
    EXPECT_TRUE(log.Contains("Rejected"));
    EXPECT_TRUE(controller->Ropes().empty());
    EXPECT_EQ(wiring->phase(), LevelWiring::Phase::Drawing);
    EXPECT_FALSE(start->IsActivated());

    // 55 frames of 0.02 s are 1.1 s, just over the one-second pause between a refusal and the
    // tutorial.
    Step(55);
    ASSERT_NE(tutorial->ropeHole(), nullptr);
    EXPECT_TRUE(tutorial->ropeHole()->activeSelf()) << "the full tutorial shows the known solution";
    EXPECT_EQ(tutorial->activeSolutionCouple(), (SolutionCouple{1, 2}));
    EXPECT_TRUE(engine::SceneObject::Find("PointingHand")->activeSelf());

    Draw("Pin1", "Pin2");
    EXPECT_TRUE(start->IsActivated());
    EXPECT_FALSE(tutorial->ropeHole()->activeSelf()) << "the tutorial ends with its last couple";
    EXPECT_TRUE(start->button()->Click());
    EXPECT_EQ(wiring->phase(), LevelWiring::Phase::Preparing) << "the simulation is on its way";
}

} // namespace
} // namespace game::test
