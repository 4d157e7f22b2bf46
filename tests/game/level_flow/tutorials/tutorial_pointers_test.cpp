// The text bubble and the in-level arrow.

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "game/level_flow/tutorials/tutorial_pointers.h"

namespace game {
namespace {

// Supplies a main camera with a known rotation. An open bubble is recognised by having taken over
// that rotation, which differs from the rotation a new object starts with.
struct Pointers : ::testing::Test {
    velmor::GameEvent* event = engine::DataAsset::Create<velmor::GameEvent>();
    engine::Quaternion cameraRotation = engine::Quaternion::Euler(30, 45, 0);

    Pointers() {
        engine::Application::SetPlaying(true);
        engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->transform()->SetRotation(cameraRotation);
        camera->AddComponent<engine::Camera>();
    }
    // The object is inactive while the fields are set, because activation is when the bubble
    // chooses between opening at once and listening to the event.
    TextBubble* Bubble(bool autoActivate) {
        engine::SceneObject* object = engine::SceneObject::Create("Bubble");
        object->SetActive(false);
        auto* bubble = object->AddComponent<TextBubble>();
        bubble->TargetGotCloseEvent = event;
        bubble->AutoActivate = autoActivate;
        object->SetActive(true);
        return bubble;
    }
    // Measures the angle between the two rotations with a small tolerance, so rounding in the
    // components does not matter.
    static bool Faces(const engine::Transform& t, engine::Quaternion q) {
        return engine::Quaternion::Angle(t.rotation(), q) < 0.01f;
    }
};

TEST_F(Pointers, AnAutoActivatedBubbleOpensAtOnceAndNeverListens) {
    TextBubble* bubble = Bubble(true);
    EXPECT_FALSE(bubble->listening());
    EXPECT_TRUE(Faces(*bubble->transform(), cameraRotation));
}

TEST_F(Pointers, ABubbleOpensWhenItsTargetComesCloseAndStopsListeningWhenDisabled) {
    TextBubble* bubble = Bubble(false);
    EXPECT_TRUE(bubble->listening());
    EXPECT_FALSE(Faces(*bubble->transform(), cameraRotation));
    event->Raise();
    EXPECT_TRUE(Faces(*bubble->transform(), cameraRotation));
    bubble->sceneObject()->SetActive(false);
    EXPECT_FALSE(bubble->listening());
    // Checks the event's side as well: the bubble's own flag could be false while its listener was
    // still registered.
    EXPECT_EQ(event->instantListeners().listenerCount(), 0);
}

TEST_F(Pointers, TheArrowSwitchesItselfOffOnItsEvent) {
    engine::SceneObject* object = engine::SceneObject::Create("Arrow");
    auto* animator = object->AddComponent<engine::Animator>();
    engine::SceneObject* shaft = engine::SceneObject::Create("Shaft");
    auto* arrow = object->AddComponent<InGameArrow>();
    arrow->animator_ = animator;
    arrow->_sceneObjectsToDisable = {shaft};
    arrow->_disableEvent = event;
    // The arrow was added to an active object before its event was set, so it can sign up only
    // afterwards. This frame gives it the chance; without it the raise below could find no
    // listener.
    engine::Application::Step(0.02f);
    event->Raise();
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(shaft->activeSelf());
    EXPECT_EQ(event->instantListeners().listenerCount(), 0);
}

} // namespace
} // namespace game
