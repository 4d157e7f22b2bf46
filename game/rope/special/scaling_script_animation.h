#pragma once
// Pulses an object's scale by a curve: the curve position runs from 0 to 1
// in `RotateTime` seconds and back, and each frame the local scale grows by
// `ScaleDir` x the curve's value x `RotateSpeed` in the current direction.
// The growth is per frame, not per second, as the content was tuned.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"

namespace game {

class ScalingScriptAnimation : public engine::Component {
public:
    engine::Vector3 ScaleDir{};
    engine::AnimationCurve AnimationCurve = engine::AnimationCurve::Default();
    float RotateTime = 1.0f;
    float RotateSpeed = 1.0f;

    float current() const { return current_; }
    float moveDirection() const { return moveDirection_; }

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<ScalingScriptAnimation>& t);

private:
    float current_ = 0.0f;
    float speedScale_ = 1.0f;
    float moveDirection_ = 1.0f;
};

} // namespace game
