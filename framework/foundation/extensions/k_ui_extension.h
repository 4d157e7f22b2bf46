#pragma once
// UI placement: fitting a raw image into its parent and placing UI over a
// world object.

#include "engine/core/scene/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"

namespace kestrun {

struct KUIExtension final {
    KUIExtension() = delete;

    // Sizes imageRect to the largest rectangle of the texture's aspect that
    // fits the parent less padding (a share of each side, 0.1 keeps 90%),
    // with width and height swapped for an image turned on its side.
    // Anchors are kept. No texture: size zero; no parent: unchanged.
    // Answers the resulting size delta.
    static engine::Vector2 SizeToParent(const engine::RawImage& image, const engine::RectTransform* parentRect,
                                        engine::RectTransform& imageRect, float padding);

    // The world object's position on the canvas, relative to the canvas's
    // pivot, z zero. A canvas without a RectTransform is logged and gives zero.
    static engine::Vector3 GetWorldToCanvasPoint(const engine::Canvas& canvas, const engine::Camera& camera,
                                                 const engine::Transform& worldObjectTransform);
};

} // namespace kestrun
