#pragma once
// One finger on the screen as the input system reports it for a frame.
// A plain record: code may build and edit touches (tests, the touch builder).

#include <cstdint>

#include "engine/math/vector2.h"

namespace engine {

// Numbers are stored by authored content; keep them.
enum class TouchPhase : std::int32_t {
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4,
};

struct Touch {
    int fingerId = 0;
    Vector2 position{};      // screen pixels, origin bottom left
    Vector2 rawPosition{};   // unfiltered position; equal to position here
    Vector2 deltaPosition{}; // movement since the previous frame's report
    float deltaTime = 0.0f;  // seconds since the touch last changed
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
