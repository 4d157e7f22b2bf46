/*
 * Advances a position along a curve and turns the object by the curve's value there. Start works
 * out the speed scale and, for physics, leaves the object with a single rigid body. Update and
 * FixedUpdate both lead to Turn, and RotateInFixedUpdate decides which of them gets through, so
 * the position kept in current_ advances once per step.
 */
#include "game/rope/special/rotating_script_animation.h"

#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "game/rope/special/curve_pass.h"
#include "studio/extensions/scene_object_extensions.h"

namespace game {

void RotatingScriptAnimation::Start() {
    if (Unparent) transform()->SetParent(nullptr, true);
    speedScale_ = CurvePass::SpeedScale(RotateTime, *this);
    // RotateInFixedUpdate has to be set before this point: the body is fetched only here, and
    // without it Turn has nothing to drive in physics mode.
    if (!RotateInFixedUpdate) return;
    engine::Rigidbody* own = velmor::SceneObjectExtensions::GetOrAddComponent<engine::Rigidbody>(*sceneObject());
    rigidbody_ = own;
    // One body turns the whole object: bodies below would fall out of it.
    for (engine::Rigidbody* body : sceneObject()->GetComponentsInChildren<engine::Rigidbody>(true))
        if (body != own) engine::Object::Destroy(body);
}

void RotatingScriptAnimation::Update() {
    if (!RotateInFixedUpdate) Turn(engine::Time::deltaTime());
}

void RotatingScriptAnimation::FixedUpdate() {
    if (RotateInFixedUpdate) Turn(engine::Time::fixedDeltaTime());
}

void RotatingScriptAnimation::Turn(float dt) {
    // The position moves first, so the curve is read at its new place.
    current_ = CurvePass::Advance(current_, dt, turnDirection_, speedScale_, OneDirection);
    // A curve value of 90 with RotateSpeed 1 and a step of 0.02 s gives 1.8, or -1.8 when
    // turnDirection_ is -1.
    const float amount = AnimationCurve.Evaluate(current_) * RotateSpeed * turnDirection_ * dt;
    if (RotateInFixedUpdate) {
        if (engine::Rigidbody* body = rigidbody_.get()) body->SetAngularVelocity(RotateDirection * amount);
    } else {
        // Self space makes RotateDirection an axis of the object, so a tilted object turns about
        // its own tilted axis.
        transform()->Rotate(RotateDirection * amount, engine::Space::Self);
    }
}

void RotatingScriptAnimation::Describe(engine::TypeBuilder<RotatingScriptAnimation>& t) {
    using R = RotatingScriptAnimation;
    t.Base<engine::Component>()
        .Field<&R::AnimationCurve>("AnimationCurve")
        .Field<&R::RotateTime>("RotateTime")
        .Field<&R::RotateSpeed>("RotateSpeed")
        .Field<&R::OneDirection>("OneDirection")
        .Field<&R::RotateInFixedUpdate>("RotateInFixedUpdate")
        .Field<&R::Unparent>("Unparent")
        .Field<&R::RotateDirection>("RotateDirection");
}

} // namespace game
