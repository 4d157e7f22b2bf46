#pragma once
// Turns an object by a curve: the curve position runs from 0 to 1 in
// `RotateTime` seconds and back (or stays at 1 with `OneDirection`), and each
// frame the object turns about `RotateDirection` by the curve's value x
// `RotateSpeed` x the frame's length, in the current direction. With
// `RotateInFixedUpdate` it sets a rigid body's angular velocity on the
// physics step instead, so it pushes what it touches.
//
//   spin->AnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 90);
//   spin->RotateDirection = {0, 1, 0};

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"

namespace game {

class RotatingScriptAnimation : public engine::Component {
public:
    engine::AnimationCurve AnimationCurve = engine::AnimationCurve::Default();
    float RotateTime = 1.0f;
    float RotateSpeed = 1.0f;
    bool OneDirection = false;
    bool RotateInFixedUpdate = false;
    bool Unparent = false;
    engine::Vector3 RotateDirection{0, 1, 0};

    float current() const { return current_; }
    float turnDirection() const { return turnDirection_; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<RotatingScriptAnimation>& t);

private:
    void Turn(float dt);

    float current_ = 0.0f;
    float speedScale_ = 1.0f;
    float turnDirection_ = 1.0f;
    engine::Ref<engine::Rigidbody> rigidbody_;
};

} // namespace game
