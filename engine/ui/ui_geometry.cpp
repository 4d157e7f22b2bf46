/*
 * Computes screen rectangles by walking from an element up to its outermost canvas, then placing
 * each node on the way back down. Each step needs only the placement of the node above it, and
 * nothing is cached, so every call reflects the current layout.
 */
#include "engine/ui/ui_geometry.h"

#include <vector>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// Maps a node's local space (origin at its pivot) to screen pixels.
struct Placement {
    Vector2 origin{};
    Vector2 scale{1.0f, 1.0f};
    Rect local{}; // the node's rectangle in its local space

    Vector2 ToScreen(Vector2 p) const { return Vector2{origin.x + scale.x * p.x, origin.y + scale.y * p.y}; }
};

// In an unscaled 800 by 600 parent at the origin, a child with anchors and pivot at 0.5, size
// delta 100 by 40 and anchored position (10, 0) has its pivot at (410, 300) and covers x 360 to
// 460, y 280 to 320.
Placement PlaceChild(const Placement& parent, const Transform& node) {
    const auto* rt = dynamic_cast<const RectTransform*>(&node);
    if (rt == nullptr) return parent; // a plain transform passes its parent's rectangle on
    const Rect& p = parent.local;
    Vector2 aMin{p.x + rt->anchorMin.x * p.width, p.y + rt->anchorMin.y * p.height};
    Vector2 aMax{p.x + rt->anchorMax.x * p.width, p.y + rt->anchorMax.y * p.height};
    Vector2 size{aMax.x - aMin.x + rt->sizeDelta.x, aMax.y - aMin.y + rt->sizeDelta.y};
    Vector2 pivotAt{aMin.x + (aMax.x - aMin.x) * rt->pivot.x + rt->anchoredPosition.x,
                    aMin.y + (aMax.y - aMin.y) * rt->pivot.y + rt->anchoredPosition.y};
    Vector3 s = rt->localScale();
    Placement out;
    out.origin = parent.ToScreen(pivotAt);
    out.scale = Vector2{parent.scale.x * s.x, parent.scale.y * s.y};
    // The pivot is the local origin, so scaling leaves it in place.
    out.local = Rect{-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
    return out;
}

} // namespace

bool UiGeometry::ScreenRect(const RectTransform& element, Rect& out) {
    // The chain from the element up to its outermost canvas.
    std::vector<const Transform*> chain;
    const Canvas* root = nullptr;
    size_t rootIndex = 0;
    for (const Transform* at = &element; at != nullptr; at = at->parent()) {
        chain.push_back(at);
        if (const Canvas* c = at->sceneObject()->GetComponent<Canvas>()) {
            // Overwritten by each canvas higher up, so the outermost one remains.
            root = c;
            rootIndex = chain.size() - 1;
        }
    }
    if (root == nullptr) return false;
    float sf = root->scaleFactor() > 0.0f ? root->scaleFactor() : 1.0f;
    Placement at;
    at.scale = Vector2{sf, sf};
    at.local = Rect{0.0f, 0.0f, static_cast<float>(Screen::width()) / sf, static_cast<float>(Screen::height()) / sf};
    // Starts just below the canvas, whose own rectangle is already the screen; for the canvas
    // itself the loop does not run. The chain is stored child first, hence the countdown.
    for (size_t i = rootIndex; i-- > 0;) at = PlaceChild(at, *chain[i]);
    Vector2 a = at.ToScreen(Vector2{at.local.xMin(), at.local.yMin()});
    Vector2 b = at.ToScreen(Vector2{at.local.xMax(), at.local.yMax()});
    // A negative scale swaps the corners, so they are put in order again.
    out = Rect::MinMaxRect(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y);
    return true;
}

bool UiGeometry::ContainsScreenPoint(const RectTransform& element, Vector2 point) {
    Rect r;
    if (!ScreenRect(element, r)) return false;
    return r.Contains(point);
}

} // namespace engine
