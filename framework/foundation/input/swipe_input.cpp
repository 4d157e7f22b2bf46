#include "framework/foundation/input/swipe_input.h"

#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "framework/foundation/input/pointer_reading.h"

namespace kestrun {

float SwipeInput::ScreenScale() const {
    return _referencePixels / static_cast<float>(engine::Screen::height() + engine::Screen::width());
}

engine::Vector3 SwipeInput::InputPosition() { return PointerReading::Position(_lastInputPosition); }

bool SwipeInput::IsTouching() const { return PointerReading::IsTouching(); }

void SwipeInput::UpdateSwipe() {
    const bool touching = IsTouching();
    if (touching && !_wasTouching) {
        OnTouchDown();
        _wasTouching = true;
    }
    if (touching) {
        const engine::Vector3 position = InputPosition();
        const engine::Vector2 point{position.x, position.y};
        if (_points.empty() || engine::Vector2::Distance(point, _points.back()) > _perPointDistance * ScreenScale())
            _points.push_back(point);
        _swipeElapsed += engine::Time::deltaTime();
    }
    if (!touching && _wasTouching) {
        OnTouchUp();
        _wasTouching = false;
    }
}

void SwipeInput::OnTouchDown() {
    onTouchDown.Invoke();
    _points.clear();
    const engine::Vector3 position = InputPosition();
    _current.Origin = {position.x, position.y};
    _swipeElapsed = 0.0f;
}

void SwipeInput::OnTouchUp() {
    const engine::Vector3 position = InputPosition();
    _current.End = {position.x, position.y};
    _current.Points = _points;
    _current.SwipeDuration = _swipeElapsed;
    _current.SwipeApproxDistance = _perPointDistance * static_cast<float>(_points.size()) * ScreenScale();
    _current.OriginToEndDirection = (_current.End - _current.Origin).Normalized();
    _current.OriginToEndDistance = engine::Vector2::Distance(_current.Origin, _current.End);
    _hasSwipedAtLeastOnce = true;
    onSwipeEnd.Invoke(_current);
    _pastSwipe = _current;
}

} // namespace kestrun
