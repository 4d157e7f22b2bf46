/*
 * Feeds a shader global from the held camera reference on each Update.
 */
#include "game/level_flow/dressing/camera_forward_test.h"

#include "engine/core/scene/transform.h"
#include "engine/math/vector4.h"
#include "engine/render/shader.h"

namespace game {

void CameraForwardTest::Start() { camera_ = engine::Camera::main(); }

void CameraForwardTest::Update() {
    const engine::Camera* camera = camera_.get();
    // With no camera the global keeps the value last written.
    if (camera == nullptr) return;
    // With w = 0 the vector is a direction, so a matrix translation does not shift it.
    engine::Shader::SetGlobalVector("_CameraForward", engine::Vector4(camera->transform()->forward(), 0.0f));
}

void CameraForwardTest::Describe(engine::TypeBuilder<CameraForwardTest>& t) {
    t.Base<engine::Component>().Field<&CameraForwardTest::camera_>("_camera");
}

} // namespace game
