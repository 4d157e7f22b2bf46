#pragma once
// Whether a renderer can be seen by a camera, by its world bounds.

#include "engine/render/camera.h"
#include "engine/render/geometry_utility.h"
#include "engine/render/renderer.h"

namespace kestrun {

struct KRendererExtensions final {
    KRendererExtensions() = delete;

    // The bounds meet the camera's six frustum planes. Occlusion is not
    // asked: a renderer behind a wall still counts as visible.
    static bool IsVisibleFrom(const engine::Renderer& renderer, const engine::Camera& camera) {
        return engine::GeometryUtility::TestPlanesAABB(engine::GeometryUtility::CalculateFrustumPlanes(camera),
                                                       renderer.bounds());
    }
};

} // namespace kestrun
