#pragma once
// Publishes the camera's forward direction as the shader global
// "_CameraForward" (w = 0) every frame, for shaders that light or fade by
// the view direction. Without a camera set, the main camera at the start.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/render/camera.h"

namespace game {

class CameraForwardTest : public engine::Component {
public:
    engine::Ref<engine::Camera> camera_;

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<CameraForwardTest>& t);
};

} // namespace game
