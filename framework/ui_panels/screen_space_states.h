/*
 * Declares two states that share one life cycle: enter stores an update provider and subscribes
 * OnUpdate, and exit unsubscribes from that stored provider. Their inputs come from variable
 * fields, and the set-up methods let code fill these in place of content. The marker state also
 * keeps values derived from its inputs, which stay fixed between variable reads.
 */
#pragma once
// Screen-space states, each working per frame through the state's update
// provider while entered:
//   ShowMarkerOnUIState  a UI marker follows a world object on screen, clamped to the border when outside
//   UIRotationState      copies a target's x and y rotation, plus an offset, onto a transform

#include "engine/math/vector2.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "framework/actors/core/mono_state_component.h"
#include "framework/fields/var_field.h"
#include "framework/fields/variable_field.h"
#include "framework/variables/engine_keys.h"

namespace kestrun {

class ShowMarkerOnUIState : public MonoStateComponent {
public:
    using TransformField = VarField<TransformCVK, engine::Ref<engine::Transform>>;
    using ImageField = VarField<ImageCVK, engine::Ref<engine::Image>>;
    using SpriteField = VarField<SpriteCVK, engine::Ref<engine::Sprite>>;
    using OffsetField = VarField<Vector2CVK, engine::Vector2>;

    TransformField& target() { return _transfromToShowMarkerOn; }
    TransformField& markerTransform() { return _markerTransform; }
    ImageField& markerInUI() { return _markerInUI; }
    SpriteField& outsideSprite() { return _outsideOfScreenSprite; }
    SpriteField& insideSprite() { return _insideOfScreenSprite; }
    // The bounds are derived from this offset in OnGetVariablesFromAny, so a later change has no
    // effect until that runs again.
    OffsetField& screenOffset() { return _screenOffset; }
    // The flags are independent: inside covers a target within the bounds, outside one on or
    // beyond them. Both start as false, which keeps the marker hidden.
    void SetShowFlags(bool inside, bool outside) {
        _showIfInsideOffScreen = inside;
        _showIfOutsideOffScreen = outside;
    }

    void OnUpdate();
    static void Describe(engine::TypeBuilder<ShowMarkerOnUIState>& t);

protected:
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void ShowMarker(engine::Image* marker, engine::Sprite* sprite, engine::Vector2 at);

    TransformField _transfromToShowMarkerOn;
    TransformField _markerTransform;
    ImageField _markerInUI;
    SpriteField _outsideOfScreenSprite;
    SpriteField _insideOfScreenSprite;
    OffsetField _screenOffset;
    bool _showIfInsideOffScreen = false;
    bool _showIfOutsideOffScreen = false;
    engine::Ref<engine::Camera> _camera;
    engine::Vector2 _screenResolution{};
    // Pixel limits, compared strictly; they can cross when the offset is large.
    engine::Vector2 _minBounds{};
    engine::Vector2 _maxBounds{};
    // Not owned, and null while no subscription is held.
    IUpdateBehaviour* subscribed_ = nullptr;
};

class UIRotationState : public MonoStateComponent {
public:
    VariableField<TransformCVK>& transformToLookAt() { return _transformToLookAt; }
    // The looking transform is the one being rotated; the target it copies from is set through
    // transformToLookAt.
    void Configure(engine::Transform* looking, engine::Vector3 offset) {
        _lookingTransform = looking;
        _offset = offset;
    }

    void OnUpdate();
    static void Describe(engine::TypeBuilder<UIRotationState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    VariableField<TransformCVK> _transformToLookAt;
    engine::Ref<engine::Transform> _lookingTransform;
    // Degrees added to the target's x and y angles.
    engine::Vector3 _offset{};
    IUpdateBehaviour* subscribed_ = nullptr;
};

} // namespace kestrun
