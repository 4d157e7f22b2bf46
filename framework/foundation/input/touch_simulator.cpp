#include "framework/foundation/input/touch_simulator.h"

#include "engine/input/input.h"
#include "framework/foundation/base/reset_hook.h"

namespace kestrun {

namespace {

std::optional<TouchCreator>& Fake() {
    static std::optional<TouchCreator> lastFakeTouch;
    return lastFakeTouch;
}

engine::Vector2 Mouse() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return {mouse.x, mouse.y};
}

void Place(TouchCreator& touch, engine::TouchPhase phase, engine::Vector2 delta) {
    touch.SetPhase(phase);
    touch.SetDeltaPosition(delta);
    touch.SetPosition(Mouse());
    touch.SetRawPosition(Mouse());
    touch.SetFingerId(0);
}

} // namespace

std::vector<engine::Touch> TouchSimulator::GetTouches() {
    AddResetHookOnce<&TouchSimulator::ResetState>();
    const std::span<const engine::Touch> real = engine::Input::touches();
    std::vector<engine::Touch> touches(real.begin(), real.end());
    std::optional<TouchCreator>& fake = Fake();
    if (!fake) fake.emplace();
    if (engine::Input::GetMouseButtonDown(0)) {
        Place(*fake, engine::TouchPhase::Began, engine::Vector2::Zero());
    } else if (engine::Input::GetMouseButtonUp(0)) {
        Place(*fake, engine::TouchPhase::Ended, Mouse() - fake->position());
    } else if (engine::Input::GetMouseButton(0)) {
        const engine::Vector2 delta = Mouse() - fake->position();
        Place(*fake, delta.Magnitude() == 0.0f ? engine::TouchPhase::Stationary : engine::TouchPhase::Moved, delta);
    } else {
        fake.reset();
    }
    if (fake) touches.push_back(fake->Create());
    return touches;
}

const std::optional<TouchCreator>& TouchSimulator::LastFakeTouch() { return Fake(); }

void TouchSimulator::ResetState() { Fake().reset(); }

} // namespace kestrun
