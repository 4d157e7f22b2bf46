/*
 * Both components subscribe to a game event and change the scene when it is raised, but their
 * subscriptions differ in length. The bubble's lasts from enable to disable and survives a raise,
 * so each raise opens it again. The arrow's starts in Start and ends with the first raise, or in
 * OnDestroy if none came.
 */
#include "game/level_flow/tutorials/tutorial_pointers.h"

#include "engine/animation/animator.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/render/camera.h"

namespace game {

// --- TextBubble

void TextBubble::OnEnable() {
    // An auto-activated bubble returns before subscribing, so listening_ stays false and the event
    // cannot open it a second time.
    if (AutoActivate) {
        Open();
        return;
    }
    if (auto* event = TargetGotCloseEvent.get()) {
        event->AddInstantListener(this, &TextBubble::OnTargetGotClose);
        listening_ = true;
    }
}

void TextBubble::OnDisable() {
    if (auto* event = TargetGotCloseEvent.get()) event->RemoveInstantListener(this, &TextBubble::OnTargetGotClose);
    listening_ = false;
}

void TextBubble::OnTargetGotClose(engine::Boxed payload) {
    (void)payload;
    Open();
}

void TextBubble::Open() {
    if (engine::Animator* animator = Animator.get()) animator->SetTrigger(kShowTrigger);
    // Copies the camera's rotation once per opening; the bubble does not follow a camera that
    // turns afterwards.
    if (engine::Camera* camera = engine::Camera::main()) transform()->SetRotation(camera->transform()->rotation());
}

void TextBubble::Describe(engine::TypeBuilder<TextBubble>& t) {
    t.Base<engine::Component>()
        .Field<&TextBubble::TargetGotCloseEvent>("TargetGotCloseEvent")
        .Field<&TextBubble::Animator>("Animator")
        .Field<&TextBubble::AutoActivate>("AutoActivate");
}

// --- InGameArrow

void InGameArrow::Start() {
    if (auto* event = _disableEvent.get()) event->AddInstantListener(this, &InGameArrow::OnDisableEvent);
}

void InGameArrow::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (auto* event = _disableEvent.get()) event->RemoveInstantListener(this, &InGameArrow::OnDisableEvent);
}

void InGameArrow::OnDisableEvent(engine::Boxed payload) {
    (void)payload;
    // Unsubscribing first makes the switch-off happen once, even if the event is raised again
    // while the arrow object still exists.
    if (auto* event = _disableEvent.get()) event->RemoveInstantListener(this, &InGameArrow::OnDisableEvent);
    if (engine::Animator* animator = animator_.get()) animator->SetEnabled(false);
    // Empty entries in the list are skipped.
    for (const engine::Ref<engine::SceneObject>& object : _sceneObjectsToDisable)
        if (engine::SceneObject* shown = object.get()) shown->SetActive(false);
}

void InGameArrow::Describe(engine::TypeBuilder<InGameArrow>& t) {
    t.Base<engine::Component>()
        .Field<&InGameArrow::_sceneObjectsToDisable>("_sceneObjectsToDisable")
        .Field<&InGameArrow::animator_>("_animator")
        .Field<&InGameArrow::_disableEvent>("_disableEvent");
}

} // namespace game
