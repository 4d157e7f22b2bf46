#pragma once
// The scripted side of the input: tests, the autoplay and the window host
// say what the player does here. Nothing shows in Input until the next
// Input::AdvanceFrame, which takes in everything done since the last one.

#include <span>
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector2.h"

namespace engine {

class InputSource {
public:
    static void SetMousePosition(Vector2 position);
    // Buttons 0, 1 and 2; false (and nothing done) for any other number.
    static bool PressMouseButton(int button);
    static bool ReleaseMouseButton(int button);

    // False (and nothing done) for None and numbers outside the key table.
    static bool PressKey(KeyCode key);
    static bool ReleaseKey(KeyCode key);

    // The analog part of "Horizontal" or "Vertical", clamped to -1 .. 1 (NaN
    // reads 0); it stays until set again. False for any other axis name.
    static bool SetAxis(std::string_view axisName, float value);

    // A finger goes down. False when that finger is already down.
    static bool BeginTouch(int fingerId, Vector2 position);
    // False for a finger that is not down (or whose end is already scripted).
    static bool MoveTouch(int fingerId, Vector2 position);
    static bool EndTouch(int fingerId);
    static bool CancelTouch(int fingerId);
    // The next frame reports exactly these records; the fingers carry on from
    // them. Later calls for one of these fingers in the same frame replace its
    // record by the ordinary rules.
    static void SetTouches(std::span<const Touch> touches);

    // On a touch screen the first touch also acts as the left mouse button and
    // moves the mouse position. Off until turned on.
    static void SetMouseFromTouches(bool on);
};

} // namespace engine
