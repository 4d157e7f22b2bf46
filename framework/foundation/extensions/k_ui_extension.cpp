#include "framework/foundation/extensions/k_ui_extension.h"

#include <utility>

#include "engine/core/diagnostics/debug.h"
#include "engine/math/mathf.h"
#include "engine/render/texture2d.h"

namespace kestrun {
namespace {

using Axis = engine::RectTransform::Axis;

engine::Vector2 Resize(engine::RectTransform& rect, float width, float height) {
    rect.SetSizeWithCurrentAnchors(Axis::Horizontal, width);
    rect.SetSizeWithCurrentAnchors(Axis::Vertical, height);
    return rect.sizeDelta;
}

// Rounded to whole degrees first, so 89.6 counts as on its side.
bool IsOnItsSide(const engine::RawImage& image) {
    return engine::Mathf::RoundToInt(image.transform()->eulerAngles().z) % 180 == 90;
}

} // namespace

engine::Vector2 KUIExtension::SizeToParent(const engine::RawImage& image, const engine::RectTransform* parentRect,
                                           engine::RectTransform& imageRect, float padding) {
    const engine::Texture2D* texture = image.texture();
    // An empty texture has no aspect to keep: it fits as nothing, like none.
    if (texture == nullptr || texture->width() <= 0 || texture->height() <= 0) return Resize(imageRect, 0.0f, 0.0f);
    if (parentRect == nullptr) return imageRect.sizeDelta;

    const float ratio = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
    const engine::Rect parent = parentRect->rect();
    float areaWidth = parent.width;
    float areaHeight = parent.height;
    if (IsOnItsSide(image)) std::swap(areaWidth, areaHeight);

    const float keep = 1.0f - padding;
    float height = keep * areaHeight;
    float width = ratio * height;
    if (width > keep * areaWidth) {
        width = keep * areaWidth;
        height = width / ratio;
    }
    return Resize(imageRect, width, height);
}

engine::Vector3 KUIExtension::GetWorldToCanvasPoint(const engine::Canvas& canvas, const engine::Camera& camera,
                                                    const engine::Transform& worldObjectTransform) {
    const auto* canvasRect = dynamic_cast<const engine::RectTransform*>(canvas.transform());
    if (canvasRect == nullptr) {
        engine::Debug::LogError("KUIExtension.GetWorldToCanvasPoint: the canvas has no RectTransform", &canvas);
        return engine::Vector3::Zero();
    }
    const engine::Vector3 viewport = camera.WorldToViewportPoint(worldObjectTransform.position());
    const engine::Vector2 size = canvasRect->sizeDelta;
    const engine::Vector2 pivot = canvasRect->pivot;
    return {viewport.x * size.x - size.x * pivot.x, viewport.y * size.y - size.y * pivot.y, 0.0f};
}

} // namespace kestrun
