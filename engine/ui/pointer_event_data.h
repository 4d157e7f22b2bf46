#pragma once
// What a UI pointer notification tells its receivers.

#include "engine/math/vector2.h"

namespace engine {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
    Vector2 position{}; // screen pixels, origin bottom left
    int pointerId = 0;  // -1 for the mouse, else the finger id
    PointerButton button = PointerButton::Left;
};

} // namespace engine
