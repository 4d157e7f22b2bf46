#pragma once
// Presents the left mouse button as a touch (finger 0) after the real
// touches, so touch code can be tried with a mouse.
//
//   for (const engine::Touch& touch : TouchSimulator::GetTouches()) ...

#include <optional>
#include <vector>

#include "engine/input/touch.h"
#include "engine/math/vector2.h"

namespace kestrun {

// Builds a touch record member by member.
class TouchCreator {
public:
    float deltaTime() const { return touch_.deltaTime; }
    void SetDeltaTime(float value) { touch_.deltaTime = value; }
    int tapCount() const { return touch_.tapCount; }
    void SetTapCount(int value) { touch_.tapCount = value; }
    engine::TouchPhase phase() const { return touch_.phase; }
    void SetPhase(engine::TouchPhase value) { touch_.phase = value; }
    engine::Vector2 deltaPosition() const { return touch_.deltaPosition; }
    void SetDeltaPosition(engine::Vector2 value) { touch_.deltaPosition = value; }
    int fingerId() const { return touch_.fingerId; }
    void SetFingerId(int value) { touch_.fingerId = value; }
    engine::Vector2 position() const { return touch_.position; }
    void SetPosition(engine::Vector2 value) { touch_.position = value; }
    engine::Vector2 rawPosition() const { return touch_.rawPosition; }
    void SetRawPosition(engine::Vector2 value) { touch_.rawPosition = value; }

    engine::Touch Create() const { return touch_; }

private:
    engine::Touch touch_{};
};

struct TouchSimulator final {
    TouchSimulator() = delete;

    // The engine's touches, then the simulated one while the mouse is involved.
    static std::vector<engine::Touch> GetTouches();
    static const std::optional<TouchCreator>& LastFakeTouch();
    static void ResetState();
};

} // namespace kestrun
