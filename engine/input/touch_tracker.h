#pragma once
// Turns scripted finger events into the touches of each frame: a new finger
// reports Began, then Moved or Stationary by comparing with the previous
// frame's position, then Ended (or Canceled) for one frame before it is gone.

#include <optional>
#include <span>
#include <vector>

#include "engine/input/touch.h"

namespace engine::input_detail {

class TouchTracker {
public:
    // Room for ten fingers up front keeps the steady state allocation-free.
    static constexpr int kReservedFingers = 10;

    TouchTracker();

    // False when the finger is already down (or its end is not reported yet).
    bool Begin(int fingerId, Vector2 position);
    // False for a finger that is not down.
    bool Move(int fingerId, Vector2 position);
    // endPhase is Ended or Canceled. False for a finger that is not down.
    bool End(int fingerId, TouchPhase endPhase);
    // The next frame reports these records as given; the fingers then go on
    // from them (Ended and Canceled ones are gone the frame after).
    void Override(std::span<const Touch> touches);

    // Builds this frame's touches into out (cleared first), in begin order.
    void Advance(float deltaTime, std::vector<Touch>& out);
    void Clear();

private:
    struct Finger {
        int fingerId = 0;
        Vector2 position{};         // where the script put it last
        Vector2 reportedPosition{}; // where the previous frame reported it
        float sinceChange = 0.0f;   // seconds since its last reported change
        int tapCount = 1;
        bool beginPending = false;
        bool endPending = false;
        bool ended = false; // its last report was its end; dropped next frame
        TouchPhase endPhase = TouchPhase::Ended;
        std::optional<Touch> verbatim; // an overridden record to report as is

        bool IsDown() const { return !endPending && !ended; }
    };

    Finger* Find(int fingerId);
    static Touch Report(Finger& finger, float deltaTime);
    static Touch ReportScripted(Finger& finger, float deltaTime);

    std::vector<Finger> fingers_;
};

} // namespace engine::input_detail
