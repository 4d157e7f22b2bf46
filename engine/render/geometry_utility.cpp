#include "engine/render/geometry_utility.h"

#include <cmath>

#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// A plane given in the camera's local space, placed in the world.
Plane ToWorld(const Transform& view, Vector3 localNormal, Vector3 localPoint) {
    return Plane(view.rotation() * localNormal, view.position() + view.rotation() * localPoint);
}

} // namespace

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    const Transform& view = *camera.transform();
    const float nearZ = camera.nearClipPlane;
    const float farZ = camera.farClipPlane;
    const Plane nearPlane = ToWorld(view, Vector3::Forward(), {0.0f, 0.0f, nearZ});
    const Plane farPlane = ToWorld(view, Vector3::Back(), {0.0f, 0.0f, farZ});

    if (camera.orthographic) {
        const float halfHeight = camera.orthographicSize;
        const float halfWidth = halfHeight * camera.aspect();
        return {ToWorld(view, Vector3::Right(), {-halfWidth, 0.0f, 0.0f}),
                ToWorld(view, Vector3::Left(), {halfWidth, 0.0f, 0.0f}),
                ToWorld(view, Vector3::Up(), {0.0f, -halfHeight, 0.0f}),
                ToWorld(view, Vector3::Down(), {0.0f, halfHeight, 0.0f}),
                nearPlane,
                farPlane};
    }
    // The side planes pass through the eye; each normal is perpendicular to
    // the plane's edge direction, e.g. (1, 0, w) against (-w, 0, 1) on the left.
    const float halfHeight = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float halfWidth = halfHeight * camera.aspect();
    const Vector3 eye = Vector3::Zero();
    return {ToWorld(view, {1.0f, 0.0f, halfWidth}, eye),
            ToWorld(view, {-1.0f, 0.0f, halfWidth}, eye),
            ToWorld(view, {0.0f, 1.0f, halfHeight}, eye),
            ToWorld(view, {0.0f, -1.0f, halfHeight}, eye),
            nearPlane,
            farPlane};
}

bool GeometryUtility::TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
    for (const Plane& plane : planes) {
        // The box's reach toward the plane's inner side.
        const Vector3& n = plane.normal;
        const float reach = bounds.extents.x * std::abs(n.x) + bounds.extents.y * std::abs(n.y) +
                            bounds.extents.z * std::abs(n.z);
        if (plane.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
    }
    return true;
}

} // namespace engine
