/*
 * Copies the live virtual camera's pose and lens onto this object in LateUpdate.
 */
#include "engine/cameras/camera_brain.h"

#include "engine/cameras/virtual_camera.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/render/camera.h"

namespace engine {

VirtualCamera* CameraBrain::activeVirtualCamera() const { return VirtualCamera::Live(); }

void CameraBrain::LateUpdate() {
    VirtualCamera* live = VirtualCamera::Live();
    // With no live camera the object keeps its last pose and lens.
    if (live == nullptr) return;
    // Comes before the pose is read, so that what is copied reflects this update.
    live->UpdateState();
    const Transform* from = live->transform();
    transform()->SetPositionAndRotation(from->position(), from->rotation());
    // Without a Camera here the pose is still applied; only the lens is skipped.
    if (auto* camera = sceneObject()->GetComponent<Camera>()) {
        camera->fieldOfView = live->lens.fieldOfView;
        camera->orthographicSize = live->lens.orthographicSize;
        camera->nearClipPlane = live->lens.nearClipPlane;
        camera->farClipPlane = live->lens.farClipPlane;
    }
}

} // namespace engine
