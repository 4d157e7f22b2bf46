// The darken tutorial's post-process: the fade in after the delay, the
// overlay camera that follows the main one, and the restore at the
// simulation's preparation.

#include "game/rope/haptics/drawing_post_process.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"

namespace game::test {
namespace {

// Every wait is counted in whole steps of this size, so the figures in the tests are easiest to
// check as frames: 0.22 s is 11 steps and the 0.2 s delay is 10.
constexpr float kFrame = 0.02f;
constexpr int kBrightLayers = 1 << 8;
// Bit 8 is set here, so taking the bright layers out changes the value, and bit 3 is clear, so a
// restore that simply switched every layer on would fail the comparison.
constexpr int kAuthoredMask = ~(1 << 3); // the main camera skips a layer of its own

void Wait(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) engine::Application::Step(kFrame);
}

struct DarkenLevel {
    DarkenLevel() {
        engine::Application::SetPlaying(true);
        engine::SceneObject* mainObject = engine::SceneObject::Create("Main");
        mainObject->SetTag(engine::Camera::kMainCameraTag);
        main = mainObject->AddComponent<engine::Camera>();
        main->cullingMask = kAuthoredMask;
        imitation = engine::SceneObject::Create("Bright")->AddComponent<engine::Camera>();
        imitation->renderType = engine::CameraRenderType::Overlay;
        imitation->cullingMask = kBrightLayers;
        imitation->SetEnabled(false);
        volume = engine::SceneObject::Create("Volume")->AddComponent<engine::PostProcessVolume>();
        volume->colorAdjustments = {true, -2.0f, engine::Color::White()};
        volume->SetEnabled(false);

        engine::SceneObject* rig = engine::SceneObject::Create("Darkening");
        rig->SetActive(false); // wakes with its fields set, as a loaded scene does
        darkening = rig->AddComponent<DrawingPostProcess>();
        darkening->_prepareSimulationEvent = prepare;
        darkening->_activateDarkenTutorialEvent = darken;
        darkening->postProcess_ = volume;
        darkening->_delay = 0.2f;
        darkening->duration_ = 0.5f;
        darkening->_mainCamera = main;
        darkening->_imitationCamera = imitation;
        rig->SetActive(true);
        engine::Application::Step(kFrame);
    }

    // The expected values are the ones the constructor leaves behind, so the same check serves
    // after a full run and in the tests where nothing may change. The volume's weight is not
    // covered; a test that cares reads it separately.
    void ExpectAsAuthored() const {
        EXPECT_EQ(main->cullingMask, kAuthoredMask);
        EXPECT_TRUE(main->cameraStack().empty());
        EXPECT_FALSE(main->renderPostProcessing);
        EXPECT_FALSE(imitation->enabled());
        EXPECT_FALSE(volume->enabled());
    }

    // These initialisers run before the constructor's body although they stand below it, so both
    // events exist by the time they are handed to the component.
    velmor::GameEvent* prepare = engine::DataAsset::Create<velmor::GameEvent>();
    velmor::GameEvent* darken = engine::DataAsset::Create<velmor::GameEvent>();
    engine::Camera* main = nullptr;
    engine::Camera* imitation = nullptr;
    engine::PostProcessVolume* volume = nullptr;
    DrawingPostProcess* darkening = nullptr;
};

TEST(DrawingPostProcess, FadesInAfterTheDelayKeepsTheOverlayOnTheMainCameraAndRestoresEverything) {
    engine::LogCapture log;
    DarkenLevel level;
    level.darken->Raise();
    EXPECT_TRUE(level.imitation->enabled());
    // No step has run since the event was raised, so the mask, the stack and the overlay must
    // change inside the event call itself; the volume alone waits for the delay.
    EXPECT_EQ(level.main->cullingMask, kAuthoredMask & ~kBrightLayers) << "the bright layers leave the darkened camera";
    EXPECT_TRUE(level.main->StackContains(level.imitation));
    EXPECT_FALSE(level.volume->enabled()) << "not before the delay";

    // Eleven steps, one more than the delay needs.
    Wait(0.22f);
    EXPECT_TRUE(log.Contains("Camera : Main main Main"));
    EXPECT_TRUE(level.main->renderPostProcessing);
    EXPECT_TRUE(level.volume->enabled());
    // By now 0.6 s have passed, 0.4 s of them after the delay. An even fade over 0.5 s would stand
    // near 0.8, so reaching 0.9 means it ran too fast.
    Wait(0.38f);
    EXPECT_LT(level.volume->weight(), 0.9f) << "the fade takes its duration";
    Wait(0.14f);
    EXPECT_NEAR(level.volume->weight(), 1.0f, 0.01f);
    const float reached = level.volume->weight();
    Wait(0.2f);
    // Compares exactly: a weight still creeping toward 1 would differ after these ten steps even
    // if it stayed within the 0.01 tolerance.
    EXPECT_EQ(level.volume->weight(), reached) << "it stops once within 0.01";

    level.main->transform()->SetPositionAndRotation({1, 8, -3}, engine::Quaternion::Euler(40, 10, 0));
    level.main->fieldOfView = 45.0f;
    Wait(kFrame);
    EXPECT_EQ(level.imitation->transform()->position(), level.main->transform()->position());
    EXPECT_EQ(level.imitation->transform()->rotation(), level.main->transform()->rotation());
    EXPECT_FLOAT_EQ(level.imitation->fieldOfView, 45.0f);

    level.prepare->Raise();
    // The fade out is sampled at 0.3 s and again at 0.6 s, on either side of its 0.5 s duration.
    // The overlay has to stay stacked until the fade is over, and the restore follows it.
    Wait(0.3f);
    EXPECT_TRUE(level.volume->enabled()) << "still fading out";
    EXPECT_TRUE(level.main->StackContains(level.imitation));
    Wait(0.3f);
    EXPECT_LE(level.volume->weight(), 0.01f);
    level.ExpectAsAuthored();

    // Both events arrive a second time and the wait outlasts the 0.2 s delay, yet the cameras and
    // the volume must still read as authored.
    level.darken->Raise();
    level.prepare->Raise();
    Wait(0.3f);
    level.ExpectAsAuthored(); // once per level
}

TEST(DrawingPostProcess, WithoutTheDarkenTutorialTheCamerasStayAsAuthored) {
    DarkenLevel level;
    level.prepare->Raise();
    // One second is longer than the delay and the fade together (0.7 s), so a change that came
    // late would show as well.
    Wait(1.0f);
    level.ExpectAsAuthored();
}

TEST(DrawingPostProcess, ADestroyedComponentNoLongerListens) {
    DarkenLevel level;
    engine::Object::Destroy(level.darkening->sceneObject());
    // Gives the destruction a frame to take effect before the event is raised. From here on
    // level.darkening must not be used.
    engine::Application::Step(kFrame);
    level.darken->Raise();
    Wait(0.4f);
    level.ExpectAsAuthored();
}

} // namespace
} // namespace game::test
