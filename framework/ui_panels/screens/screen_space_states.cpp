/*
 * Moves UI elements each frame to match objects in the scene. The marker state resolves its fields
 * and works out the screen bounds first, then on each update projects the target to screen
 * coordinates and shows, clamps or hides the marker. The rotation state reads a target's angles on
 * each update and writes them to another transform. Both remember the update provider they
 * subscribed to on enter, and exit detaches from that same one.
 */
#include "framework/ui_panels/screens/screen_space_states.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/input/screen.h"
#include "framework/actors/core/mains/main_behaviour.h"

namespace kestrun {

// --- ShowMarkerOnUIState

void ShowMarkerOnUIState::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    IVariableBlackboard* blackboard = VariableBlackboard();
    transfromToShowMarkerOn_.Get(blackboard);
    markerInUI_.Get(blackboard);
    outsideOfScreenSprite_.Get(blackboard);
    insideOfScreenSprite_.Get(blackboard);
    screenOffset_.Get(blackboard);
    markerTransform_.Get(blackboard);
    // The size is read here and not in OnUpdate, so the bounds stay fixed until this method runs
    // again.
    screenResolution_ = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    const engine::Vector2 offset = screenOffset_.Value();
    minBounds_ = offset;
    // The offset is a margin on all four sides: a 1920 by 1080 screen with offset (100, 50) gives
    // bounds from (100, 50) to (1820, 1030).
    maxBounds_ = {screenResolution_.x - offset.x, screenResolution_.y - offset.y};
}

void ShowMarkerOnUIState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // The main camera is looked up once per enter; a camera that becomes main later is not
    // followed until the next enter.
    camera_ = engine::Camera::main();
    subscribed_ = UpdateBehaviour();
    // With no provider the state is still entered, but OnUpdate is not subscribed.
    if (subscribed_ != nullptr) subscribed_->SubscribeOnUpdate({this, &ShowMarkerOnUIState::OnUpdate});
}

void ShowMarkerOnUIState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (subscribed_ != nullptr) subscribed_->UnsubscribeOnUpdate({this, &ShowMarkerOnUIState::OnUpdate});
    subscribed_ = nullptr;
}

void ShowMarkerOnUIState::ShowMarker(engine::Image* marker, engine::Sprite* sprite, engine::Vector2 at) {
    // Runs on each update while the marker is visible, so the active flag and the sprite are
    // written only when they differ.
    if (!marker->sceneObject()->activeSelf()) marker->sceneObject()->SetActive(true);
    if (marker->sprite() != sprite) marker->SetSprite(sprite);
    // The transform that moves is a field separate from the image; if it is empty, the marker
    // shows but stays where it was.
    if (engine::Transform* placed = markerTransform_.Value().get()) placed->SetPosition({at.x, at.y, 0.0f});
}

// Exactly on the offset border counts as outside.
void ShowMarkerOnUIState::OnUpdate() {
    const engine::Camera* camera = camera_.get();
    const engine::Transform* target = transfromToShowMarkerOn_.Value().get();
    engine::Image* marker = markerInUI_.Value().get();
    // With a part missing the marker keeps its last state; it is not hidden.
    if (camera == nullptr || target == nullptr || marker == nullptr) return;
    const engine::Vector3 s = camera->WorldToScreenPoint(target->position());
    // With bounds from (100, 50) to (1820, 1030), a point at (100, 500) is outside and one at
    // (101, 500) is inside.
    const bool inside = minBounds_.x < s.x && s.x < maxBounds_.x && minBounds_.y < s.y && s.y < maxBounds_.y;
    if (inside && showIfInsideOffScreen_) return ShowMarker(marker, insideOfScreenSprite_.Value().get(), {s.x, s.y});
    // With those bounds, a target at (2000, 500) puts the marker at (1820, 500), level with the
    // target on the right border.
    if (!inside && showIfOutsideOffScreen_) {
        // Max after min: an offset wider than half the screen gives no crossed range.
        const engine::Vector2 clamped{std::min(std::max(s.x, minBounds_.x), maxBounds_.x),
                                      std::min(std::max(s.y, minBounds_.y), maxBounds_.y)};
        return ShowMarker(marker, outsideOfScreenSprite_.Value().get(), clamped);
    }
    // Reached when the flag for the current case is off, so with both flags off the marker stays
    // hidden.
    if (marker->sceneObject()->activeSelf()) marker->sceneObject()->SetActive(false);
}

void ShowMarkerOnUIState::Describe(engine::TypeBuilder<ShowMarkerOnUIState>& t) {
    using engine::FieldAccess;
    using S = ShowMarkerOnUIState;
    t.Base<MonoStateComponent>()
        .Field<&S::transfromToShowMarkerOn_>("_transfromToShowMarkerOn", FieldAccess::Private)
        .Field<&S::markerTransform_>("_markerTransform", FieldAccess::Private)
        .Field<&S::markerInUI_>("_markerInUI", FieldAccess::Private)
        .Field<&S::outsideOfScreenSprite_>("_outsideOfScreenSprite", FieldAccess::Private)
        .Field<&S::insideOfScreenSprite_>("_insideOfScreenSprite", FieldAccess::Private)
        .Field<&S::screenOffset_>("_screenOffset", FieldAccess::Private)
        .Field<&S::showIfInsideOffScreen_>("_showIfInsideOffScreen", FieldAccess::Private)
        .Field<&S::showIfOutsideOffScreen_>("_showIfOutsideOffScreen", FieldAccess::Private);
}

// --- UIRotationState

void UIRotationState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    transformToLookAt_.Get(VariableBlackboard());
    subscribed_ = UpdateBehaviour();
    if (subscribed_ != nullptr) subscribed_->SubscribeOnUpdate({this, &UIRotationState::OnUpdate});
}

void UIRotationState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (subscribed_ != nullptr) subscribed_->UnsubscribeOnUpdate({this, &UIRotationState::OnUpdate});
    subscribed_ = nullptr;
}

void UIRotationState::OnUpdate() {
    engine::Transform* looking = lookingTransform_.get();
    const engine::Transform* target = transformToLookAt_.Value().get();
    // While either transform is missing, each update logs a message naming the main, or an empty
    // name if there is none.
    if (looking == nullptr || target == nullptr) {
        engine::Component* main = MainComponent(Main());
        engine::Debug::Log((main == nullptr ? std::string() : main->name()) + " returning null!!!",
                           main == nullptr ? nullptr : main->sceneObject());
        return;
    }
    const engine::Vector3 euler = target->eulerAngles();
    // The z angle is set to 0 on each update, so neither the target's roll nor offset_.z has an
    // effect. A target at (10, 30, 5) with offset (0, 90, 0) gives (10, 120, 0).
    looking->SetEulerAngles({euler.x + offset_.x, euler.y + offset_.y, 0.0f});
}

void UIRotationState::Describe(engine::TypeBuilder<UIRotationState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&UIRotationState::transformToLookAt_>("_transformToLookAt", FieldAccess::Private)
        .Field<&UIRotationState::lookingTransform_>("_lookingTransform", FieldAccess::Private)
        .Field<&UIRotationState::offset_>("_offset", FieldAccess::Private);
}

} // namespace kestrun
