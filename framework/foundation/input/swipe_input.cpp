#include "framework/foundation/input/swipe_input.h"

#include "engine/core/loop/time.h"
#include "engine/input/screen.h"
#include "framework/foundation/input/pointer_reading.h"

namespace kestrun {

float SwipeInput::ScreenScale() const {
    return referencePixels_ / static_cast<float>(engine::Screen::height() + engine::Screen::width());
}

engine::Vector3 SwipeInput::InputPosition() { return PointerReading::Position(lastInputPosition_); }

bool SwipeInput::IsTouching() const { return PointerReading::IsTouching(); }

void SwipeInput::UpdateSwipe() {
    const bool touching = IsTouching();
    if (touching && !wasTouching_) {
        OnTouchDown();
        wasTouching_ = true;
    }
    if (touching) {
        const engine::Vector3 position = InputPosition();
        const engine::Vector2 point{position.x, position.y};
        if (points_.empty() || engine::Vector2::Distance(point, points_.back()) > perPointDistance_ * ScreenScale())
            points_.push_back(point);
        swipeElapsed_ += engine::Time::deltaTime();
    }
    if (!touching && wasTouching_) {
        OnTouchUp();
        wasTouching_ = false;
    }
}

void SwipeInput::OnTouchDown() {
    onTouchDown.Invoke();
    points_.clear();
    const engine::Vector3 position = InputPosition();
    current_.Origin = {position.x, position.y};
    swipeElapsed_ = 0.0f;
}

void SwipeInput::OnTouchUp() {
    const engine::Vector3 position = InputPosition();
    current_.End = {position.x, position.y};
    current_.Points = points_;
    current_.SwipeDuration = swipeElapsed_;
    current_.SwipeApproxDistance = perPointDistance_ * static_cast<float>(points_.size()) * ScreenScale();
    current_.OriginToEndDirection = (current_.End - current_.Origin).Normalized();
    current_.OriginToEndDistance = engine::Vector2::Distance(current_.Origin, current_.End);
    hasSwipedAtLeastOnce_ = true;
    onSwipeEnd.Invoke(current_);
    pastSwipe_ = current_;
}

} // namespace kestrun
