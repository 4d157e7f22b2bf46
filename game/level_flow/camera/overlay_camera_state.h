#pragma once
// A state that finds the UI camera variable and the main camera when
// entered, for a camera stack that would lay the UI over the level. The
// render data has no camera stack, so it changes nothing.
//
//   state->_uiCamera.Key = uiCameraKey;   // resolved through the state's blackboard

#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/engine_keys.h"

namespace game {

class OnEnterInjectCameraAsOverlayState : public kestrun::MonoStateComponent {
public:
    kestrun::VarField<kestrun::CameraCVK> _uiCamera;

    static void Describe(engine::TypeBuilder<OnEnterInjectCameraAsOverlayState>& t);

protected:
    void OnAnyEnter() override;
};

} // namespace game
