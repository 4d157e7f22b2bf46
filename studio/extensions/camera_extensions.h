#pragma once
// Orthographic camera extents in world units.

#include "engine/render/camera.h"

namespace velmor {

class CameraExtensions {
public:
    CameraExtensions() = delete;

    static float GetOrthographicWorldScreenHeight(const engine::Camera& camera);
    // Height scaled by the screen's aspect in pixels.
    static float GetOrthographicWorldScreenWidth(const engine::Camera& camera);
};

} // namespace velmor
