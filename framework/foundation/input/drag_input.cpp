#include "framework/foundation/input/drag_input.h"

#include "engine/input/screen.h"
#include "framework/foundation/input/pointer_reading.h"

namespace kestrun {

engine::Vector2 DragInput::DeltaVector() const {
    return deltaVector_ * totalReferencePixels_ /
           static_cast<float>(engine::Screen::height() + engine::Screen::width());
}

engine::Vector3 DragInput::InputPosition() { return PointerReading::Position(lastInputPosition_); }

void DragInput::CheckForTouch() {
    hasInput_ = PointerReading::IsTouching();
    if (hasInput_ && !wasTouching_) {
        inputDelta_.Reset(InputPosition());
        wasTouching_ = true;
    }
    if (!hasInput_) wasTouching_ = false;
}

void DragInput::UpdateDrag() {
    if (!hasInput_) {
        deltaVector_ = engine::Vector2::Zero();
        return;
    }
    inputDelta_.SetCurrent(InputPosition());
    const engine::Vector3 moved = inputDelta_.Difference();
    deltaVector_ = {moved.x, moved.y};
    inputDelta_.UpdatePast();
}

} // namespace kestrun
