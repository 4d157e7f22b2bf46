/*
 * Registers the camera component types together with CameraLens and CameraTarget, the plain
 * structs that VirtualCamera and CameraTargetGroup hold in their fields.
 */
#include "engine/cameras/camera_types.h"

#include "engine/cameras/camera_brain.h"
#include "engine/cameras/camera_noise.h"
#include "engine/cameras/camera_target_group.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/types/type_registry.h"

namespace engine {

void RegisterCameraTypes() {
    RegisterType<CameraLens>();
    RegisterType<VirtualCamera>();
    RegisterType<CameraNoise>();
    RegisterType<CameraTarget>();
    RegisterType<CameraTargetGroup>();
    RegisterType<CameraBrain>();
}

} // namespace engine
