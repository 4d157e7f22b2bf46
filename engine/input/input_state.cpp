/*
 * Owns the single input state, built on the first call to State(), and hands out pointers into its
 * button tables after checking the range.
 */
#include "engine/input/input_state.h"

namespace engine::input_detail {

InputState::InputState() { touches.reserve(TouchTracker::kReservedFingers); }

InputState& State() {
    static InputState state;
    return state;
}

ButtonState* FindKey(KeyCode key) {
    const int index = static_cast<int>(key);
    // Index 0 is None; unnamed numbers inside the table, such as 200, are accepted.
    if (index <= 0 || index >= kKeyCodeTableSize) return nullptr;
    return &State().keys[static_cast<std::size_t>(index)];
}

ButtonState* FindMouseButton(int button) {
    if (button < 0 || button >= kMouseButtonCount) return nullptr;
    return &State().mouseButtons[static_cast<std::size_t>(button)];
}

} // namespace engine::input_detail
