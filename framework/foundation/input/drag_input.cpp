#include "framework/foundation/input/drag_input.h"

#include "engine/input/screen.h"
#include "framework/foundation/input/pointer_reading.h"

namespace kestrun {

engine::Vector2 DragInput::DeltaVector() const {
    return _deltaVector * _totalReferencePixels /
           static_cast<float>(engine::Screen::height() + engine::Screen::width());
}

engine::Vector3 DragInput::InputPosition() { return PointerReading::Position(_lastInputPosition); }

void DragInput::CheckForTouch() {
    _hasInput = PointerReading::IsTouching();
    if (_hasInput && !_wasTouching) {
        _inputDelta.Reset(InputPosition());
        _wasTouching = true;
    }
    if (!_hasInput) _wasTouching = false;
}

void DragInput::UpdateDrag() {
    if (!_hasInput) {
        _deltaVector = engine::Vector2::Zero();
        return;
    }
    _inputDelta.SetCurrent(InputPosition());
    const engine::Vector3 moved = _inputDelta.Difference();
    _deltaVector = {moved.x, moved.y};
    _inputDelta.UpdatePast();
}

} // namespace kestrun
