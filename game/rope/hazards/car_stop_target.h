#pragma once
// The car: slides into place while the level prepares, drives off at
// StartVelocity when the simulation starts, stretches its model along z as
// it speeds up or brakes, loses sideways speed so that ropes catch it
// head-on, and counts as stopped once it no longer moves forward.
//
//   car->StartVelocity = {0, 0, 8};          // also the stop test's direction
//   car->IsStopped();                         // dot(StartVelocity, velocity) <= 0

#include "engine/core/loop/routine.h"
#include "engine/core/scene/transform.h"
#include "game/rope/hazards/stop_target.h"

namespace game {

// The stretch and sideways slowing every vehicle shares.
struct VehicleMotion {
    // The model's new local z scale after one step.
    static float Stretch(float z, float zAcceleration, float h, float scalingFactor, float creationScale,
                         float scaleBackSpeed);
    static void SlowSideways(engine::Rigidbody& body, const engine::Transform& frame, float h, float slowing);
    static float KineticEnergy(float mass, engine::Vector3 velocity) {
        return 0.5f * mass * velocity.SqrMagnitude();
    }
    // The preparation: the body is held kinematic while the model glides in
    // from where it was `duration` ago at `velocity` (or, without the
    // animation, for `duration`), then turns dynamic.
    static void SlideIn(StopTarget& host, engine::Transform* model, engine::Vector3 velocity, float duration,
                        bool animate);
    // The authored model gives way to the store look, when one was made.
    static void TakeLook(StopTarget& host, engine::Ref<engine::Transform>& model);
};

class CarStopTarget : public StopTarget {
public:
    engine::Vector3 StartVelocity{};
    float ScallingFactor = 1.0f;
    float ScaleBackSpeed = 1.0f;
    engine::Ref<engine::Transform> Model;
    float PrepareAnimationDuration = 2.0f;
    float HorizontalSpeedSlowing = 0.5f;
    bool movingAnimation = true;
    bool FreezeYPos = false;
    bool freeConstraints = false;
    bool continiousVelocity = false;

    float zScale() const { return zScale_; }

    void Awake() override;
    void OnEnable() override;
    void Move() override;
    bool CheckStopped() override;
    void OnPrepareToSimulation(engine::Boxed payload) override;
    void OnLevelSucceed(engine::Boxed payload) override;
    float GetKineticEnergy() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<CarStopTarget>& t);

private:
    float zScale_ = 1.0f;
    engine::Vector3 lastVelocity_{};
    engine::Vector3 localVelocityVector_{};
};

} // namespace game
