#pragma once
// What a UI pointer notification tells its receivers. The event system
// keeps one per pointer across frames; receivers read it.

#include "engine/core/objects/object.h"
#include "engine/math/vector2.h"

namespace engine {

class SceneObject;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
    Vector2 position{};      // screen pixels, origin bottom left
    Vector2 delta{};         // movement since the previous frame
    Vector2 pressPosition{}; // where the press went down
    int pointerId = 0;       // -1 for the mouse, else the finger id
    PointerButton button = PointerButton::Left;
    int clickCount = 0;
    bool dragging = false;
    // A press stays a click candidate until a drag of another receiver takes it.
    bool eligibleForClick = false;

    Ref<SceneObject> pointerEnter; // the element under the pointer
    Ref<SceneObject> pointerPress; // the receiver of the press
    Ref<SceneObject> pointerDrag;  // the receiver of the drag
};

} // namespace engine
