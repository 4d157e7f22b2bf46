#pragma once
// The accessors of a transform's values that Tweens::Move, Scale, LocalRotate
// and LookAt animate. The world position is the most tweened value: the
// frame's step writes it without going through the accessor
// (TweenEngine::StepRunning).

#include "engine/tween/tween_accessor.h"

namespace engine::transform_accessors {

extern const TweenAccessor kPosition;
extern const TweenAccessor kLocalPosition;
extern const TweenAccessor kLocalScale;
extern const TweenAccessor kLocalRotation;
// The world rotation, turned toward a point fixed when the tween is made.
extern const TweenAccessor kLookAt;

} // namespace engine::transform_accessors
