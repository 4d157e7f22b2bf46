#pragma once
// One key or mouse button: what the script did since the last frame, and what
// the current frame reports. A press reads "down" for one frame and "held"
// until released; a release reads "up" for one frame. A press and a release
// between two frames report both edges in the same frame, as a real device can.

namespace engine::input_detail {

struct ButtonState {
    // Reported for the current frame.
    bool held = false;
    bool down = false;
    bool up = false;

    // Scripted since the last frame.
    bool scriptedHeld = false;
    bool pressedSinceFrame = false;
    bool releasedSinceFrame = false;

    void Press() {
        if (scriptedHeld) return;
        scriptedHeld = true;
        pressedSinceFrame = true;
    }

    void Release() {
        if (!scriptedHeld) return;
        scriptedHeld = false;
        releasedSinceFrame = true;
    }

    void Advance() {
        held = scriptedHeld;
        down = pressedSinceFrame;
        up = releasedSinceFrame;
        pressedSinceFrame = false;
        releasedSinceFrame = false;
    }
};

} // namespace engine::input_detail
