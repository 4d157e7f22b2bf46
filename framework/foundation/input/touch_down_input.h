#pragma once
// The frame a touch first goes down. Held by its owner, which calls Update
// once per frame; only touches count, not the mouse.

#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

class TouchDownInput {
public:
    bool IsTouchdown() const { return isTouchDown; }
    void Update();

    MulticastAction<> onTouchDown;

private:
    bool wasTouching = false;
    bool isTouchDown = false;
};

} // namespace kestrun
