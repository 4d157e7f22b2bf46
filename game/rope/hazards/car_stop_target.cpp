/*
 * Moves a car hazard through preparation, launch and braking, and supplies the motion helpers the
 * other vehicles reuse. The preparation event holds the body kinematic while the model slides in;
 * the start event reaches Move, which sets the velocity. From then on FixedUpdate compares the
 * velocity with lastVelocity_ to stretch the model, then slows sideways drift. Awake must record
 * the model's scale before the first stretch, since that scale is what the model eases back to.
 */
#include "game/rope/hazards/car_stop_target.h"

#include <algorithm>

#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/tween/tweens.h"

namespace game {

// Adds the velocity change to the scale, then eases the result toward creationScale and clamps it.
// zAcceleration is the change over one step, not divided by h. With z 1, change 2, h 0.02, both
// factors 1 and creationScale 1, the scale grows to 1.04 and eases back to 1.0392.
float VehicleMotion::Stretch(float z, float zAcceleration, float h, float scalingFactor, float creationScale,
                             float scaleBackSpeed) {
    const float grown = engine::Mathf::Lerp(z + zAcceleration * h * scalingFactor, creationScale, h * scaleBackSpeed);
    return engine::Mathf::Clamp(grown, 0.2f, creationScale * 1.5f);
}

// Removes a fraction h * slowing of the velocity along the frame's right axis and leaves the rest
// alone. With h 0.02, slowing 0.5 and 4 units of sideways speed, one step takes away 0.04 and
// leaves 3.96.
void VehicleMotion::SlowSideways(engine::Rigidbody& body, const engine::Transform& frame, float h, float slowing) {
    const engine::Vector3 v = body.velocity();
    const float sideways = frame.InverseTransformDirection(v).x;
    body.SetVelocity(v - frame.right() * (sideways * h * slowing));
}

namespace {
// Takes a Ref rather than a raw pointer because the body may be gone when the wait ends.
engine::Routine BecomeDynamicAfter(engine::Ref<engine::Rigidbody> body, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (engine::Rigidbody* b = body.get()) b->isKinematic = false;
}
} // namespace

void VehicleMotion::SlideIn(StopTarget& host, engine::Transform* model, engine::Vector3 velocity, float duration,
                            bool animate) {
    engine::Rigidbody* body = host.body();
    if (body == nullptr) return;
    body->isKinematic = true;
    engine::Ref<engine::Rigidbody> held(body);
    if (!animate || model == nullptr) {
        host.StartRoutine(BecomeDynamicAfter(held, duration));
        return;
    }
    const engine::Vector3 rest = model->localPosition();
    // Starts the model back along the velocity, so that the linear move arrives at the launch
    // speed. With velocity {0, 0, 8} and duration 2 it begins 16 units back along z and covers 8
    // units a second.
    model->SetPosition(host.transform()->position() + rest - velocity * duration);
    engine::Tweens::LocalMove(model, rest, duration).SetEase(engine::Ease::Linear).OnComplete([held] {
        if (engine::Rigidbody* b = held.get()) b->isKinematic = false;
    });
}

// Does nothing without a look, so the authored model stays. The comparison with look matters when
// the hazard is enabled again: the model may already be the look and must not be destroyed.
void VehicleMotion::TakeLook(StopTarget& host, engine::Ref<engine::Transform>& model) {
    engine::SceneObject* look = host.VisualInstance();
    if (look == nullptr) return;
    if (engine::Transform* authored = model.get(); authored != nullptr && authored->sceneObject() != look)
        engine::Object::Destroy(authored->sceneObject());
    model = look->transform();
}

void CarStopTarget::Awake() {
    StopTarget::Awake();
    if (engine::Transform* model = Model.get()) zScale_ = model->localScale().z;
    localVelocityVector_ = transform()->InverseTransformVector(StartVelocity);
}

void CarStopTarget::OnEnable() {
    // The base call comes first, as it may ask the store for the look that TakeLook reads.
    StopTarget::OnEnable();
    VehicleMotion::TakeLook(*this, Model);
}

void CarStopTarget::OnPrepareToSimulation(engine::Boxed payload) {
    StopTarget::OnPrepareToSimulation(payload);
    VehicleMotion::SlideIn(*this, Model.get(), StartVelocity, PrepareAnimationDuration, movingAnimation);
}

void CarStopTarget::Move() {
    engine::Rigidbody* body = rigidbody.get();
    if (body == nullptr) return;
    if (FreezeYPos) body->constraints |= engine::RigidbodyConstraints::FreezePositionY;
    if (!freeConstraints)
        body->constraints = engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ;
    body->SetVelocity(StartVelocity);
    // Seeds the comparison for FixedUpdate. Otherwise the first step would take the launch itself
    // for acceleration and stretch the model.
    lastVelocity_ = body->velocity();
}

void CarStopTarget::FixedUpdate() {
    engine::Rigidbody* body = rigidbody.get();
    if (!isStarted_ || body == nullptr) return;
    const float h = engine::Time::fixedDeltaTime();
    const engine::Vector3 v = body->velocity();
    if (engine::Transform* model = Model.get()) {
        engine::Vector3 scale = model->localScale();
        scale.z = VehicleMotion::Stretch(scale.z, v.z - lastVelocity_.z, h, ScallingFactor, zScale_, ScaleBackSpeed);
        model->SetLocalScale(scale);
    }
    lastVelocity_ = v;
    VehicleMotion::SlowSideways(*body, *transform(), h, HorizontalSpeedSlowing);
    if (continiousVelocity) {
        const engine::Quaternion turn = engine::Quaternion::FromToRotation(engine::Vector3::Forward(), transform()->forward());
        // Rebuilds the horizontal motion from the launch velocity kept in the car's own frame,
        // turned to the present heading. The vertical part comes from the body, so falling is not
        // cancelled. This runs last and replaces the slowed velocity.
        body->SetVelocity(turn * engine::Vector3{localVelocityVector_.x, body->velocity().y, localVelocityVector_.z});
    }
}

// Without a body the answer is false. For StartVelocity {0, 0, 8}, a velocity of {3, 0, 0} gives 0
// and counts as stopped, while {0, 0, 0.5} gives 4 and does not.
bool CarStopTarget::CheckStopped() {
    const engine::Rigidbody* body = rigidbody.get();
    return body != nullptr && engine::Vector3::Dot(StartVelocity, body->velocity()) <= 0.0f;
}

void CarStopTarget::OnLevelSucceed(engine::Boxed payload) {
    (void)payload;
    if (!CheckStopped() && IncreaseDragOnHit)
        if (engine::Rigidbody* body = rigidbody.get()) body->drag = 3.0f;
}

// Uses the launch velocity, not the current one, so braking does not lower the result. Mass 2 at
// {0, 0, 8} gives 64.
float CarStopTarget::GetKineticEnergy() {
    const engine::Rigidbody* body = rigidbody.get();
    return body == nullptr ? 0.0f : VehicleMotion::KineticEnergy(body->mass, StartVelocity);
}

void CarStopTarget::Describe(engine::TypeBuilder<CarStopTarget>& t) {
    t.Base<StopTarget>()
        .Field<&CarStopTarget::StartVelocity>("StartVelocity")
        .Field<&CarStopTarget::ScallingFactor>("ScallingFactor")
        .Field<&CarStopTarget::ScaleBackSpeed>("ScaleBackSpeed")
        .Field<&CarStopTarget::Model>("Model")
        .Field<&CarStopTarget::PrepareAnimationDuration>("PrepareAnimationDuration")
        .Field<&CarStopTarget::HorizontalSpeedSlowing>("HorizontalSpeedSlowing")
        .Field<&CarStopTarget::movingAnimation>("movingAnimation")
        .Field<&CarStopTarget::FreezeYPos>("FreezeYPos")
        .Field<&CarStopTarget::freeConstraints>("freeConstraints")
        .Field<&CarStopTarget::continiousVelocity>("continiousVelocity");
}

} // namespace game
