#pragma once
// The pointer as the swipe and drag meters read it: the first touch on a
// phone, the left mouse button elsewhere.

#include "engine/input/input.h"
#include "engine/math/vector3.h"
#include "framework/foundation/input/input_platform.h"

namespace kestrun {

struct PointerReading final {
    PointerReading() = delete;

    static bool IsTouching() {
        return InputPlatform::IsMobile() ? engine::Input::touchCount() > 0 : engine::Input::GetMouseButton(0);
    }
    // Updates last with the pointer while touching and returns it.
    static engine::Vector3 Position(engine::Vector3& last) {
        if (InputPlatform::IsMobile()) {
            if (engine::Input::touchCount() > 0) {
                const engine::Vector2 p = engine::Input::GetTouch(0).position;
                last = {p.x, p.y, 0.0f};
            }
        } else if (engine::Input::GetMouseButton(0)) {
            last = engine::Input::mousePosition();
        }
        return last;
    }
};

} // namespace kestrun
