#pragma once
// Where a UI element lies on the screen. Layout follows the rect transform
// rules (anchors in the parent's rectangle, pivot, size delta, anchored
// position) down from the root canvas, whose rectangle is the whole screen
// in canvas units; local scales scale about each pivot. Rotations are not
// applied: UI elements here are axis aligned.

#include "engine/math/rect.h"

namespace engine {

class RectTransform;

class UiGeometry {
public:
    // The element's rectangle in screen pixels; false (out untouched) when
    // it is under no canvas.
    static bool ScreenRect(const RectTransform& element, Rect& out);
    static bool ContainsScreenPoint(const RectTransform& element, Vector2 point);
};

} // namespace engine
