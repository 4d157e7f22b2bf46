/*
 * Runs two states that do their work in an update callback held from enter to exit. The marker
 * state reads its variables and derives screen bounds first, then projects its target every update
 * and shows, clamps or hides the marker. The rotation state reads its target variable on enter and
 * copies angles every update. Both remember the provider they subscribed to, so that exit detaches
 * from that same one.
 */
#include "framework/ui_panels/screen_space_states.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/scene_object.h"
#include "engine/input/screen.h"
#include "framework/actors/core/main_behaviour.h"

namespace kestrun {

// --- ShowMarkerOnUIState

void ShowMarkerOnUIState::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _transfromToShowMarkerOn.Get(blackboard);
    _markerInUI.Get(blackboard);
    _outsideOfScreenSprite.Get(blackboard);
    _insideOfScreenSprite.Get(blackboard);
    _screenOffset.Get(blackboard);
    _markerTransform.Get(blackboard);
    // The bounds are computed here and not per update, so they follow the screen size and offset
    // as of this call. The offset must be read from the blackboard before its value is used. A
    // 1920 by 1080 screen with offset (100, 50) gives bounds from (100, 50) to (1820, 1030).
    _screenResolution = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    const engine::Vector2 offset = _screenOffset.Value();
    _minBounds = offset;
    _maxBounds = {_screenResolution.x - offset.x, _screenResolution.y - offset.y};
}

void ShowMarkerOnUIState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // The main camera is looked up once per enter; if there is none, OnUpdate does nothing.
    _camera = engine::Camera::main();
    // A null provider is accepted: the state is entered but receives no updates.
    subscribed_ = UpdateBehaviour();
    if (subscribed_ != nullptr) subscribed_->SubscribeOnUpdate({this, &ShowMarkerOnUIState::OnUpdate});
}

void ShowMarkerOnUIState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (subscribed_ != nullptr) subscribed_->UnsubscribeOnUpdate({this, &ShowMarkerOnUIState::OnUpdate});
    // Cleared so that a second exit without an enter does not unsubscribe again.
    subscribed_ = nullptr;
}

// The marker must not be null, which OnUpdate checks. Activation and sprite are written only on a
// change, while the position is written on each call. Without a marker transform the marker is
// still shown but not moved.
void ShowMarkerOnUIState::ShowMarker(engine::Image* marker, engine::Sprite* sprite, engine::Vector2 at) {
    if (!marker->sceneObject()->activeSelf()) marker->sceneObject()->SetActive(true);
    if (marker->sprite() != sprite) marker->SetSprite(sprite);
    if (engine::Transform* placed = _markerTransform.Value().get()) placed->SetPosition({at.x, at.y, 0.0f});
}

// Exactly on the offset border counts as outside.
void ShowMarkerOnUIState::OnUpdate() {
    const engine::Camera* camera = _camera.get();
    const engine::Transform* target = _transfromToShowMarkerOn.Value().get();
    engine::Image* marker = _markerInUI.Value().get();
    if (camera == nullptr || target == nullptr || marker == nullptr) return;
    const engine::Vector3 s = camera->WorldToScreenPoint(target->position());
    // If the offset exceeds half the screen the bounds cross, and no point counts as inside: width
    // 800 with offset 500 gives 500 and 300, and the clamp below then yields x = 300 for any
    // target.
    const bool inside = _minBounds.x < s.x && s.x < _maxBounds.x && _minBounds.y < s.y && s.y < _maxBounds.y;
    if (inside && _showIfInsideOffScreen) return ShowMarker(marker, _insideOfScreenSprite.Value().get(), {s.x, s.y});
    // With bounds from (100, 50) to (1820, 1030), a target projected to (2000, 500) puts the
    // marker at (1820, 500).
    if (!inside && _showIfOutsideOffScreen) {
        // Max after min: an offset wider than half the screen gives no crossed range.
        const engine::Vector2 clamped{std::min(std::max(s.x, _minBounds.x), _maxBounds.x),
                                      std::min(std::max(s.y, _minBounds.y), _maxBounds.y)};
        return ShowMarker(marker, _outsideOfScreenSprite.Value().get(), clamped);
    }
    // Reached when the flag for the target's current side is off. With both flags off the marker
    // is kept inactive.
    if (marker->sceneObject()->activeSelf()) marker->sceneObject()->SetActive(false);
}

void ShowMarkerOnUIState::Describe(engine::TypeBuilder<ShowMarkerOnUIState>& t) {
    using engine::FieldAccess;
    using S = ShowMarkerOnUIState;
    // The camera, resolution, bounds and provider are not registered, since they are worked out
    // again at run time.
    t.Base<MonoStateComponent>()
        .Field<&S::_transfromToShowMarkerOn>("_transfromToShowMarkerOn", FieldAccess::Private)
        .Field<&S::_markerTransform>("_markerTransform", FieldAccess::Private)
        .Field<&S::_markerInUI>("_markerInUI", FieldAccess::Private)
        .Field<&S::_outsideOfScreenSprite>("_outsideOfScreenSprite", FieldAccess::Private)
        .Field<&S::_insideOfScreenSprite>("_insideOfScreenSprite", FieldAccess::Private)
        .Field<&S::_screenOffset>("_screenOffset", FieldAccess::Private)
        .Field<&S::_showIfInsideOffScreen>("_showIfInsideOffScreen", FieldAccess::Private)
        .Field<&S::_showIfOutsideOffScreen>("_showIfOutsideOffScreen", FieldAccess::Private);
}

// --- UIRotationState

void UIRotationState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // Read on each enter, before the first update can use it.
    _transformToLookAt.Get(VariableBlackboard());
    subscribed_ = UpdateBehaviour();
    if (subscribed_ != nullptr) subscribed_->SubscribeOnUpdate({this, &UIRotationState::OnUpdate});
}

void UIRotationState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (subscribed_ != nullptr) subscribed_->UnsubscribeOnUpdate({this, &UIRotationState::OnUpdate});
    subscribed_ = nullptr;
}

void UIRotationState::OnUpdate() {
    engine::Transform* looking = _lookingTransform.get();
    const engine::Transform* target = _transformToLookAt.Value().get();
    // Either transform missing skips the rotation and logs on every update until both are present.
    // The main component may be null too, in which case the name is empty and no scene object is
    // passed.
    if (looking == nullptr || target == nullptr) {
        engine::Component* main = MainComponent(Main());
        engine::Debug::Log((main == nullptr ? std::string() : main->name()) + " returning null!!!",
                           main == nullptr ? nullptr : main->sceneObject());
        return;
    }
    const engine::Vector3 euler = target->eulerAngles();
    // Z is written as 0, so neither the target's roll nor _offset.z has an effect. Target angles
    // (10, 350) with offset (0, 20) are set as (10, 370, 0), without wrapping.
    looking->SetEulerAngles({euler.x + _offset.x, euler.y + _offset.y, 0.0f});
}

void UIRotationState::Describe(engine::TypeBuilder<UIRotationState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&UIRotationState::_transformToLookAt>("_transformToLookAt", FieldAccess::Private)
        .Field<&UIRotationState::_lookingTransform>("_lookingTransform", FieldAccess::Private)
        .Field<&UIRotationState::_offset>("_offset", FieldAccess::Private);
}

} // namespace kestrun
