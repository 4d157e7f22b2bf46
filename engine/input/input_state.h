#pragma once
// The one process-wide input state, shared by the reading side (Input) and the
// scripting side (InputSource). Not part of the public API.

#include <array>
#include <string_view>
#include <vector>

#include "engine/input/button_state.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/input/touch_tracker.h"
#include "engine/math/vector2.h"

namespace engine::input_detail {

inline constexpr int kMouseButtonCount = 3; // left, right, middle
inline constexpr std::string_view kHorizontalAxis = "Horizontal";
inline constexpr std::string_view kVerticalAxis = "Vertical";

struct InputState {
    InputState();

    std::array<ButtonState, kKeyCodeTableSize> keys{};
    // No key was scripted since the last frame and none reports an edge, so
    // a frame may skip the key table (most frames of a touch game).
    bool keysSettled = true;
    std::array<ButtonState, kMouseButtonCount> mouseButtons{};
    bool anyKeyDown = false;

    Vector2 scriptedMousePosition{};
    Vector2 mousePosition{};

    // Analog axis values set by the script; held keys add to them.
    float scriptedHorizontal = 0.0f;
    float scriptedVertical = 0.0f;
    float horizontal = 0.0f;
    float vertical = 0.0f;

    TouchTracker tracker;
    std::vector<Touch> touches; // this frame's report
    bool mouseFromTouches = false;
};

InputState& State();

// Null for None and for numbers outside the key table.
ButtonState* FindKey(KeyCode key);
ButtonState* FindMouseButton(int button);

} // namespace engine::input_detail
