#include "game/rope/hazards/car_stop_target.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/tween/tweens.h"

namespace game {

float VehicleMotion::Stretch(float z, float zAcceleration, float h, float scalingFactor, float creationScale,
                             float scaleBackSpeed) {
    const float grown = engine::Mathf::Lerp(z + zAcceleration * h * scalingFactor, creationScale, h * scaleBackSpeed);
    return engine::Mathf::Clamp(grown, 0.2f, creationScale * 1.5f);
}

void VehicleMotion::SlowSideways(engine::Rigidbody& body, const engine::Transform& frame, float h, float slowing) {
    const engine::Vector3 v = body.velocity();
    const float sideways = frame.InverseTransformDirection(v).x;
    body.SetVelocity(v - frame.right() * (sideways * h * slowing));
}

void CarStopTarget::Awake() {
    StopTarget::Awake();
    if (engine::Transform* model = Model.get()) zScale_ = model->localScale().z;
    localVelocityVector_ = transform()->InverseTransformVector(StartVelocity);
}

void CarStopTarget::OnEnable() {
    StopTarget::OnEnable();
    if (engine::SceneObject* look = visualInstance.get()) {
        if (engine::Transform* model = Model.get(); model != nullptr && model->sceneObject() != look)
            engine::Object::Destroy(model->sceneObject());
        Model = look->transform();
    }
}

void CarStopTarget::OnPrepareToSimulation(engine::Boxed payload) {
    StopTarget::OnPrepareToSimulation(payload);
    engine::Rigidbody* body = rigidbody.get();
    if (body == nullptr) return;
    body->isKinematic = true;
    engine::Transform* model = Model.get();
    if (!movingAnimation || model == nullptr) {
        StartRoutine(BecomeDynamicAfter(PrepareAnimationDuration));
        return;
    }
    const engine::Vector3 rest = model->localPosition();
    model->SetPosition(transform()->position() + rest - StartVelocity * PrepareAnimationDuration);
    engine::Ref<engine::Rigidbody> held(body);
    engine::Tweens::LocalMove(model, rest, PrepareAnimationDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([held] {
            if (engine::Rigidbody* b = held.get()) b->isKinematic = false;
        });
}

engine::Routine CarStopTarget::BecomeDynamicAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (engine::Rigidbody* body = rigidbody.get()) body->isKinematic = false;
}

void CarStopTarget::Move() {
    engine::Rigidbody* body = rigidbody.get();
    if (body == nullptr) return;
    if (FreezeYPos) body->constraints |= engine::RigidbodyConstraints::FreezePositionY;
    if (!freeConstraints)
        body->constraints = engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ;
    body->SetVelocity(StartVelocity);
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
        body->SetVelocity(turn * engine::Vector3{localVelocityVector_.x, body->velocity().y, localVelocityVector_.z});
    }
}

bool CarStopTarget::CheckStopped() {
    const engine::Rigidbody* body = rigidbody.get();
    return body != nullptr && engine::Vector3::Dot(StartVelocity, body->velocity()) <= 0.0f;
}

void CarStopTarget::OnLevelSucceed(engine::Boxed payload) {
    (void)payload;
    if (!CheckStopped() && IncreaseDragOnHit)
        if (engine::Rigidbody* body = rigidbody.get()) body->drag = 3.0f;
}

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
