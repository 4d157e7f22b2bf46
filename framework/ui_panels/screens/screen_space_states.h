/*
 * Declares two states that follow a scene object for as long as they are entered. Their fields are
 * set through accessors and setters, resolved from the blackboard when the state runs, and then
 * read by OnUpdate. Both hold a raw pointer to the update provider, which is null outside the span
 * from enter to exit.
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
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {

// The bounds come from OnGetVariablesFromAny and the camera from OnAnyEnter; OnUpdate depends on
// both having run.
class ShowMarkerOnUIState : public MonoStateComponent {
public:
    using TransformField = VarField<TransformCVK, engine::Ref<engine::Transform>>;
    using ImageField = VarField<ImageCVK, engine::Ref<engine::Image>>;
    using SpriteField = VarField<SpriteCVK, engine::Ref<engine::Sprite>>;
    using OffsetField = VarField<Vector2CVK, engine::Vector2>;

    TransformField& target() { return transfromToShowMarkerOn_; }
    TransformField& markerTransform() { return markerTransform_; }
    ImageField& markerInUI() { return markerInUI_; }
    SpriteField& outsideSprite() { return outsideOfScreenSprite_; }
    SpriteField& insideSprite() { return insideOfScreenSprite_; }
    OffsetField& screenOffset() { return screenOffset_; }
    // The flags are independent: with only outside set, the marker points to an off-screen target
    // and disappears once the target is in view.
    void SetShowFlags(bool inside, bool outside) {
        showIfInsideOffScreen_ = inside;
        showIfOutsideOffScreen_ = outside;
    }

    void OnUpdate();
    static void Describe(engine::TypeBuilder<ShowMarkerOnUIState>& t);

protected:
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    // Expects a non-null marker, which OnUpdate has checked; the position is in screen
    // coordinates.
    void ShowMarker(engine::Image* marker, engine::Sprite* sprite, engine::Vector2 at);

    TransformField transfromToShowMarkerOn_;
    TransformField markerTransform_;
    ImageField markerInUI_;
    SpriteField outsideOfScreenSprite_;
    SpriteField insideOfScreenSprite_;
    OffsetField screenOffset_;
    bool showIfInsideOffScreen_ = false;
    bool showIfOutsideOffScreen_ = false;
    engine::Ref<engine::Camera> camera_;
    engine::Vector2 screenResolution_{};
    // Lower and upper limits in screen pixels, already reduced by the offset.
    engine::Vector2 minBounds_{};
    engine::Vector2 maxBounds_{};
    // Not owned; kept so that exit unsubscribes from the provider used on enter.
    IUpdateBehaviour* subscribed_ = nullptr;
};

class UIRotationState : public MonoStateComponent {
public:
    VariableField<TransformCVK>& transformToLookAt() { return transformToLookAt_; }
    // Unlike the target, the turned transform is given directly and is not looked up in the
    // blackboard.
    void Configure(engine::Transform* looking, engine::Vector3 offset) {
        lookingTransform_ = looking;
        offset_ = offset;
    }

    void OnUpdate();
    static void Describe(engine::TypeBuilder<UIRotationState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    VariableField<TransformCVK> transformToLookAt_;
    engine::Ref<engine::Transform> lookingTransform_;
    // In degrees, added to the target's angles; only x and y are used.
    engine::Vector3 offset_{};
    IUpdateBehaviour* subscribed_ = nullptr;
};

} // namespace kestrun
