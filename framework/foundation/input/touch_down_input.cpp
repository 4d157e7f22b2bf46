#include "framework/foundation/input/touch_down_input.h"

#include "engine/input/input.h"

namespace kestrun {

void TouchDownInput::Update() {
    if (engine::Input::touchCount() > 0) {
        if (!wasTouching) {
            wasTouching = isTouchDown = true;
            onTouchDown.Invoke();
        } else {
            isTouchDown = false;
        }
    } else if (wasTouching) {
        wasTouching = isTouchDown = false;
    }
}

} // namespace kestrun
