// The authored rope-drawing scene of content/rope_drawing, loaded as a level
// is: its graph runs the drawing task, a scripted pointer draws a rope and
// the rope comes to rest between its two pins.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/graph/graph_owner.h"
#include "engine/input/input.h"
#include "engine/input/input_source.h"
#include "engine/render/camera.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_solver.h"
#include "game/rope/drawing/level_solutions.h"
#include "game/rope/drawing/rope_connection_controller.h"
#include "game/rope/drawing/rope_controller.h"
#include "game/rope/drawing/rope_pack.h"
#include "game/rope/drawing/rope_pin.h"

namespace game::test {
namespace {

using engine::Vector3;

// The same value goes to Application::Step and to the fixed delta time, so a frame and a fixed
// step last equally long and frame counts convert directly: 150 frames are 3 seconds.
constexpr float kFrame = 0.02f;

void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Application::Step(kFrame);
}

// Drops the depth of the projected point, since the pointer needs x and y alone. The main camera
// is dereferenced directly, so this can be called only once the scene is loaded.
engine::Vector2 Screen(Vector3 world) {
    Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

// Moves the pointer along a straight world line, one position per frame. Counting starts at 1, so
// the first frame already moves and the last lands exactly on the target: with 20 frames the
// fractions run from 0.05 to 1.
void PointerTo(Vector3 from, Vector3 to, int frames) {
    for (int i = 1; i <= frames; ++i) {
        engine::InputSource::SetMousePosition(Screen(from + (to - from) * (static_cast<float>(i) / frames)));
        Step(1);
    }
}

TEST(RopeDrawingScene, ARopeDrawnByThePointerRestsBetweenItsPins) {
    engine::Resources::Initialize("content/rope_drawing");
    engine::Application::SetPlaying(true);
    engine::Time::SetFixedDeltaTime(kFrame);
    // The capture starts before the scene is loaded, so errors logged during loading count in both
    // checks below.
    engine::LogCapture log;
    engine::Scene* scene = engine::SceneManager::LoadScene("RopeDrawing");
    ASSERT_NE(scene, nullptr);
    Step(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());

    engine::SceneObject* rig = engine::SceneObject::Find("RopeRig");
    ASSERT_NE(rig, nullptr);
    auto* controller = rig->GetComponent<RopeController>();
    auto* connection = rig->GetComponent<RopeConnectionController>();
    auto* solutions = engine::SceneObject::Find("Solutions")->GetComponent<LevelSolutions>();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(solutions->PinsDictionary().size(), 3u);
    // The size checks come first because the next line indexes the first solution, and that
    // solution's length is measured through the pins dictionary.
    ASSERT_EQ(solutions->Solutions.size(), 2u);
    EXPECT_FLOAT_EQ(solutions->Solutions[0].SolutionCouples[0].GetCoupleLength(solutions->PinsDictionary()), 5.0f);
    EXPECT_EQ(controller->RemaininRopeTextData->Data(), "100");

    // The level wiring starts the drawing graph when the game mode starts.
    rig->GetComponent<engine::GraphOwner>()->StartGraph();
    // The positions are read from the loaded scene rather than written here, so the pointer path
    // and the later end checks follow the authored pins.
    const Vector3 pin3 = engine::SceneObject::Find("Pin3")->transform()->position();
    const Vector3 pin5 = engine::SceneObject::Find("Pin5")->transform()->position();
    engine::InputSource::SetMousePosition(Screen(pin3));
    engine::InputSource::PressMouseButton(0);
    // The rope is built over several frames after the press. Readiness is asserted before the
    // drag, because the rest of the test needs a rope in the hand.
    Step(5);
    ASSERT_TRUE(connection->LastRopeReady());
    PointerTo(pin3, pin5, 20);
    engine::InputSource::ReleaseMouseButton(0);
    // The release is only an input state until a frame runs; this step lets the running graph see
    // it and commit the rope.
    Step(1);

    ASSERT_EQ(controller->Ropes().size(), 1u);
    EXPECT_EQ(controller->RemaininRopeTextData->Data(), "75");
    const RopePack& pack = *controller->Ropes()[0];
    EXPECT_EQ(pack.StartPin()->PinID, 3);
    EXPECT_EQ(pack.EndPin()->PinID, 5);

    Step(150); // three seconds
    engine::Rope* rope = pack.rope.get();
    const engine::RopeSolver* solver = rope->solver();
    // Receives solver indices in order along the rope: the front is compared with the start pin
    // and the back with the end pin.
    std::vector<int> chain;
    rope->ActiveParticles(chain);
    // Besides asking for a finely divided rope, this keeps front() and back() below from being
    // called on an empty list.
    ASSERT_GT(chain.size(), 40u);
    const float length = rope->restLength();
    EXPECT_NEAR(Vector3::Distance(solver->positions[chain.front()], pin3), 0.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(solver->positions[chain.back()], pin5), 0.0f, 1e-3f);
    // Starting from the pin's height means particles above the pin do not count, and a perfectly
    // level rope has a sag of 0.
    float lowest = pin3.y;
    for (int i : chain) {
        const Vector3 p = solver->positions[i];
        // Stops at the first particle that is not finite. std::min would keep the old value when
        // given a NaN, so the sag alone would not show it.
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_GE(p.x, pin3.x - 0.1f);
        EXPECT_LE(p.x, pin5.x + 0.1f);
        EXPECT_NEAR(p.z, 0.0f, 0.05f);
        lowest = std::min(lowest, p.y);
    }
    // The rope must go down and come up again, and each leg is at least as long as the sag. Twice
    // the sag therefore cannot exceed the length: 5 units allow at most 2.5.
    const float sag = pin3.y - lowest;
    EXPECT_GE(sag, 0.0f);
    EXPECT_LE(sag, length / 2.0f) << "a rope cannot hang lower than half its length";
    // At rest: the particles have stopped moving.
    for (int i : chain) EXPECT_LT(solver->velocities[i].Magnitude(), 0.05f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace game::test
