/*
 * Records what the player does into the scripted half of the shared State(), where it waits for
 * Input::AdvanceFrame. Buttons and keys go through ChangeButton, axes are cleaned by AxisValue,
 * and finger events are passed to the touch tracker, which decides whether they are accepted.
 */
#include "engine/input/input_source.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_state.h"

namespace engine {
namespace {

using input_detail::ButtonState;
using input_detail::State;

// The result tells whether the button exists, not whether it changed: pressing one that is already
// down still returns true.
template <class Change>
bool ChangeButton(ButtonState* button, Change change) {
    if (button == nullptr) return false;
    change(*button);
    return true;
}

// NaN is caught first because it fails both comparisons in clamp and would pass through into the
// axis.
float AxisValue(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f); }

} // namespace

void InputSource::SetMousePosition(Vector2 position) { State().scriptedMousePosition = position; }

bool InputSource::PressMouseButton(int button) {
    return ChangeButton(input_detail::FindMouseButton(button), [](ButtonState& b) { b.Press(); });
}

bool InputSource::ReleaseMouseButton(int button) {
    return ChangeButton(input_detail::FindMouseButton(button), [](ButtonState& b) { b.Release(); });
}

bool InputSource::PressKey(KeyCode key) {
    // Makes the next frame walk the key table; without it the press would go unreported while the
    // keys are settled. Doing this for a refused key costs only one extra pass.
    State().keysSettled = false;
    return ChangeButton(input_detail::FindKey(key), [](ButtonState& b) { b.Press(); });
}

bool InputSource::ReleaseKey(KeyCode key) {
    State().keysSettled = false;
    return ChangeButton(input_detail::FindKey(key), [](ButtonState& b) { b.Release(); });
}

bool InputSource::SetAxis(std::string_view axisName, float value) {
    if (axisName == input_detail::kHorizontalAxis) {
        State().scriptedHorizontal = AxisValue(value);
        return true;
    }
    if (axisName == input_detail::kVerticalAxis) {
        State().scriptedVertical = AxisValue(value);
        return true;
    }
    return false;
}

bool InputSource::BeginTouch(int fingerId, Vector2 position) { return State().tracker.Begin(fingerId, position); }

bool InputSource::MoveTouch(int fingerId, Vector2 position) { return State().tracker.Move(fingerId, position); }

bool InputSource::EndTouch(int fingerId) { return State().tracker.End(fingerId, TouchPhase::Ended); }

bool InputSource::CancelTouch(int fingerId) { return State().tracker.End(fingerId, TouchPhase::Canceled); }

void InputSource::SetTouches(std::span<const Touch> touches) { State().tracker.Override(touches); }

// Read during AdvanceFrame, so switching it leaves the current frame's mouse state alone.
void InputSource::SetMouseFromTouches(bool on) { State().mouseFromTouches = on; }

} // namespace engine
