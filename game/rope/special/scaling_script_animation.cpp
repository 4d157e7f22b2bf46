/*
 * Moves a curve position on by one frame and then adds the curve's value there to the local scale,
 * signed by the current direction.
 */
#include "game/rope/special/scaling_script_animation.h"

#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "game/rope/special/curve_pass.h"

namespace game {

void ScalingScriptAnimation::Start() { speedScale_ = CurvePass::SpeedScale(RotateTime, *this); }

void ScalingScriptAnimation::Update() {
    current_ = CurvePass::Advance(current_, engine::Time::deltaTime(), moveDirection_, speedScale_, false);
    engine::Transform* self = transform();
    // Adds to the present scale instead of setting it. With ScaleDir (1, 0, 0), a curve value of
    // 0.5, RotateSpeed 0.1 and direction -1, x shrinks by 0.05 this frame.
    self->SetLocalScale(self->localScale() + ScaleDir * (AnimationCurve.Evaluate(current_) * RotateSpeed * moveDirection_));
}

void ScalingScriptAnimation::Describe(engine::TypeBuilder<ScalingScriptAnimation>& t) {
    using S = ScalingScriptAnimation;
    t.Base<engine::Component>()
        .Field<&S::ScaleDir>("ScaleDir")
        .Field<&S::AnimationCurve>("AnimationCurve")
        .Field<&S::RotateTime>("RotateTime")
        .Field<&S::RotateSpeed>("RotateSpeed");
}

} // namespace game
