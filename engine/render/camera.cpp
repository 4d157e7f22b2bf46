/*
 * Converts points between world, viewport and screen space and turns them into rays; it also finds
 * the main camera and keeps a stack of other cameras. The screen methods scale by the pixel size
 * and leave the rest to their viewport counterparts. Viewport coordinates run from 0 to 1 across
 * the view, and z is the distance along the camera's forward axis. The transform's position and
 * rotation are used, but not its scale.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/input/screen.h"
#include "engine/math/mathf.h"

namespace engine {

// Returns the first active and enabled camera in the order the tag search gives, or null if there
// is none.
Camera* Camera::main() {
    for (SceneObject* object : SceneObject::FindGameObjectsWithTag(kMainCameraTag)) {
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->isActiveAndEnabled()) return camera;
    }
    return nullptr;
}

bool Camera::DrawsLayer(int layer) const {
    // The range check comes first because shifting a 32-bit value by 32 or more, or by a negative
    // count, is undefined. A mask of 5 draws layers 0 and 2.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask) >> layer) & 1u) != 0;
}

bool Camera::StackContains(const Camera* camera) const {
    if (camera == nullptr) return false;
    for (const Ref<Camera>& entry : cameraStack_)
        if (entry.get() == camera) return true;
    return false;
}

bool Camera::AddToStack(Camera* camera) {
    // Refusing the camera itself and any repeat keeps the stack free of a direct loop and of
    // double entries.
    if (camera == nullptr || camera == this || StackContains(camera)) return false;
    cameraStack_.emplace_back(camera);
    return true;
}

bool Camera::RemoveFromStack(const Camera* camera) {
    for (auto it = cameraStack_.begin(); it != cameraStack_.end(); ++it) {
        if (camera != nullptr && it->get() == camera) {
            cameraStack_.erase(it);
            return true;
        }
    }
    return false;
}

int Camera::pixelWidth() const { return targetTexture_ ? targetTexture_->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture_ ? targetTexture_->height() : Screen::height(); }

float Camera::aspect() const {
    // A positive value set by hand wins over the size of the target; the casts below keep 1920 by
    // 1080 at 1.78 instead of 1.
    if (aspect_ > 0.0f) return aspect_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Ray Camera::ViewportPointToRay(Vector3 viewportPoint) const {
    const Transform* t = transform();
    // Maps 0 to 1 onto -1 to 1, so 0.5 is the middle of the view.
    const float x = viewportPoint.x * 2.0f - 1.0f;
    const float y = viewportPoint.y * 2.0f - 1.0f;
    if (orthographic) {
        // Orthographic rays are parallel: the point shifts the start on the near plane, not the
        // direction.
        const Vector3 local{x * orthographicSize * aspect(), y * orthographicSize, nearClipPlane};
        return Ray(t->position() + t->rotation() * local, t->forward());
    }
    const float halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // With z at 1, multiplying the direction by nearClipPlane lands exactly on the near plane.
    const Vector3 local{x * halfHeight * aspect(), y * halfHeight, 1.0f};
    const Vector3 direction = t->rotation() * local;
    return Ray(t->position() + direction * nearClipPlane, direction);
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    return ViewportPointToRay({screenPoint.x / static_cast<float>(pixelWidth()),
                               screenPoint.y / static_cast<float>(pixelHeight()), screenPoint.z});
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    const Transform* t = transform();
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (worldPoint - t->position());
    float halfWidth = orthographicSize * aspect();
    float halfHeight = orthographicSize;
    if (!orthographic) {
        const float slope = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        // The visible height grows with depth: at 90 degrees and depth 10 the half height is 10,
        // so a point 5 up gets y = 0.75.
        halfHeight = slope * local.z;
        halfWidth = halfHeight * aspect();
    }
    return {(local.x / halfWidth + 1.0f) * 0.5f, (local.y / halfHeight + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Vector3 v = WorldToViewportPoint(worldPoint);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
    const Transform* t = transform();
    const float x = viewportPoint.x * 2.0f - 1.0f;
    const float y = viewportPoint.y * 2.0f - 1.0f;
    float halfHeight = orthographicSize;
    // Reverses WorldToViewportPoint: at 90 degrees, y = 0.75 and depth 10 give 5 up again. A
    // perspective point with z = 0 ends up at the camera's position.
    if (!orthographic) halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * viewportPoint.z;
    const Vector3 local{x * halfHeight * aspect(), y * halfHeight, viewportPoint.z};
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return ViewportToWorldPoint({screenPoint.x / static_cast<float>(pixelWidth()),
                                 screenPoint.y / static_cast<float>(pixelHeight()), screenPoint.z});
}

void Camera::Render() {
    ++renderCount_;
    lastRenderTarget_ = targetTexture_;
    lastRenderBackground_ = backgroundColor;
}

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Base<Component>()
        .Field<&Camera::fieldOfView>("fieldOfView")
        .Field<&Camera::nearClipPlane>("nearClipPlane")
        .Field<&Camera::farClipPlane>("farClipPlane")
        .Field<&Camera::orthographic>("orthographic")
        .Field<&Camera::orthographicSize>("orthographicSize")
        .Field<&Camera::backgroundColor>("backgroundColor")
        .Field<&Camera::cullingMask>("cullingMask")
        .Field<&Camera::renderPostProcessing>("renderPostProcessing")
        .Field<&Camera::renderType>("renderType")
        .Field<&Camera::cameraStack_>("cameraStack");
}

} // namespace engine
