/*
 * Gathers the registration of the camera, lighting, tag material and time scale types in one call.
 * Three groups bring their own register function; the overlay state and the two lighting types are
 * registered directly.
 */
#include "game/level_flow/camera/scene_look_types.h"

#include "engine/core/types/type_registry.h"
#include "game/level_flow/camera/level_lighting.h"
#include "game/level_flow/camera/overlay_camera_state.h"
#include "game/level_flow/camera/scene_camera_controller.h"
#include "game/level_flow/camera/tag_materials.h"
#include "game/level_flow/camera/time_scale.h"

namespace game {

void RegisterSceneLookTypes() {
    RegisterSceneCameraTypes();
    engine::RegisterType<OnEnterInjectCameraAsOverlayState>();
    engine::RegisterType<LightConfiguration>();
    engine::RegisterType<LevelLightingKeeper>();
    RegisterTagMaterialTypes();
    RegisterTimeScaleTypes();
}

} // namespace game
