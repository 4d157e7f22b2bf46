#pragma once
// An on-screen joystick graphic: a background placed where the touch began
// and a hold point following the finger within a radius.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector2.h"
#include "engine/render/camera.h"
#include "studio/data/data_assets.h"

namespace velmor {

class SimpleJoystick : public engine::Component {
public:
    // Screen points are placed this far in front of the UI camera.
    static constexpr float kDepth = 100.0f;

    engine::Ref<SceneObjectData> Data;
    float Radius = 0.0f;
    engine::Ref<engine::RectTransform> HoldPoint;
    engine::Ref<engine::RectTransform> BG;
    engine::Ref<engine::Camera> uiCamera;

    void Activate() { SetShown(true); }
    void Deactivate() { SetShown(false); }
    void SetCenter(engine::Vector2 screenPosition);
    void SetHoldPointPosition(engine::Vector2 screenPosition);

    static void Describe(engine::TypeBuilder<SimpleJoystick>& t);

protected:
    void Awake() override;

private:
    void SetShown(bool shown);
    bool ToWorld(engine::Vector2 screenPosition, engine::Vector3& world) const;

    engine::RectTransform* rectTransform_ = nullptr;
};

} // namespace velmor
