/*
 * Derives the full view extents from orthographicSize, which is half the view height; the width
 * divides by the pixel height, which must not be zero.
 */
#include "studio/extensions/camera_extensions.h"

#include "engine/input/screen.h"

namespace velmor {

float CameraExtensions::GetOrthographicWorldScreenHeight(const engine::Camera& camera) {
    return 2.0f * camera.orthographicSize;
}

float CameraExtensions::GetOrthographicWorldScreenWidth(const engine::Camera& camera) {
    return 2.0f * camera.orthographicSize / static_cast<float>(engine::Screen::height()) *
           static_cast<float>(engine::Screen::width());
}

} // namespace velmor
