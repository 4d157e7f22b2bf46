#pragma once
// The engine's input, read by gameplay code each frame: mouse buttons and
// position, touches, the "Horizontal" and "Vertical" axes and keys.
// Everything reads the state of the current frame; the frame loop calls
// AdvanceFrame once at the start of each frame to take in what the input
// source (a test, the autoplay or the window host) did since the last one.

#include <span>
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector3.h"

namespace engine {

class Input {
public:
    // Buttons 0 (left), 1 (right) and 2 (middle); any other number reads false.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin bottom left, z = 0.
    static Vector3 mousePosition();

    static int touchCount();
    // Throws IndexOutOfRangeError outside 0 .. touchCount() - 1.
    static Touch GetTouch(int index);
    // Valid until the next AdvanceFrame or Reset.
    static std::span<const Touch> touches();

    // "Horizontal" (right and D positive, left and A negative) and "Vertical"
    // (up and W positive, down and S negative), plus the value the source set,
    // within -1 .. 1. There is no smoothing, so both calls give the same value.
    // Any other name throws ArgumentError.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // A key or mouse button went down this frame.
    static bool anyKeyDown();

    // deltaTime (seconds since the last frame) only feeds Touch::deltaTime.
    static void AdvanceFrame(float deltaTime = 0.0f);
    // Forgets every scripted and reported input and restores the Screen.
    static void Reset();
};

} // namespace engine
