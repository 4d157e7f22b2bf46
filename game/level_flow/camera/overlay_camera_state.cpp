/*
 * Resolves the UI camera variable and the main camera on entry and discards both, so only the
 * lookups themselves can have an effect.
 */
#include "game/level_flow/camera/overlay_camera_state.h"

#include "engine/render/camera.h"

namespace game {

void OnEnterInjectCameraAsOverlayState::OnAnyEnter() {
    _uiCamera.Get(VariableBlackboard());
    (void)engine::Camera::main();
}

void OnEnterInjectCameraAsOverlayState::Describe(engine::TypeBuilder<OnEnterInjectCameraAsOverlayState>& t) {
    t.Base<kestrun::MonoStateComponent>().Field<&OnEnterInjectCameraAsOverlayState::_uiCamera>("_uiCamera");
}

} // namespace game
