#pragma once
// The train, boat and plane: vehicles like the car (slide-in, start
// velocity, stretch, sideways slowing, forward stop test), each with its own
// differences. The train may set off at preparation; the boat keeps level
// on its sample points and may follow its heading; the plane flies in from
// above and, stopped by a rope, may fall, level out and fly away.
//
//   plane->FallOnStopped = true;   // IsStopped() true: the fall begins

#include <vector>

#include "engine/core/loop/routine.h"
#include "engine/core/scene/scene_object.h"
#include "game/rope/hazards/car_stop_target.h"

namespace game {

class TrainStopTarget : public StopTarget {
public:
    engine::Vector3 StartVelocity{};
    float ScallingFactor = 1.0f;
    float ScaleBackSpeed = 1.0f;
    engine::Ref<engine::Transform> Model;
    float PrepareAnimationDuration = 2.0f;
    float HorizontalSpeedSlowing = 0.5f;
    bool MoveAnimation = true;
    bool MoveOnPrepare = false;

    void Awake() override;
    void OnEnable() override;
    void Move() override;
    bool CheckStopped() override;
    void OnPrepareToSimulation(engine::Boxed payload) override;
    void OnLevelSucceed(engine::Boxed payload) override;
    float GetKineticEnergy() override;
    void OnReset(engine::Boxed payload) override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<TrainStopTarget>& t);

private:
    float zScale_ = 1.0f;
    engine::Vector3 lastVelocity_{};
};

class BoatStopTarget : public StopTarget {
public:
    engine::Vector3 StartVelocity{};
    bool ContiousVelocity = false;
    bool UseForward = false;
    float HorizontalSpeedSlowing = 0.5f;
    std::vector<engine::Ref<engine::Transform>> SamplePoints;
    float AngularDamping = 0.5f;
    engine::Ref<engine::Transform> Model;
    float PrepareAnimationDuration = 2.0f;
    bool MoveAnimation = true;
    bool StopOnLevelSucceed = true;

    bool isStopped() const { return isStopped_; }

    void Start() override;
    void OnEnable() override;
    void Move() override;
    bool CheckStopped() override;
    void OnPrepareToSimulation(engine::Boxed payload) override;
    void OnHit(engine::Boxed payload) override;
    void OnLevelSucceed(engine::Boxed payload) override;
    float GetKineticEnergy() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<BoatStopTarget>& t);

private:
    bool isStopped_ = false;
    engine::Vector3 realStartVelocity_{};
};

class AirPlaneStopTarget : public StopTarget {
public:
    engine::Vector3 StartVelocity{};
    float ScallingFactor = 1.0f;
    float ScaleBackSpeed = 1.0f;
    engine::Ref<engine::Transform> Model;
    float PrepareAnimationDuration = 2.0f;
    float ExtraPrepareAnimationDuration = 1.0f;
    float FlightHeight = 3.0f;
    float HorizontalSpeedSlowing = 0.5f;
    engine::Vector3 StartRotation{};
    engine::Ref<velmor::GameEvent> GotClose;
    engine::Ref<engine::SceneObject> FlightParticle;
    bool FallOnStopped = false;
    float FallDuration = 2.0f;
    float FallingLookTowardSpeed = 10.0f;
    float FallingZVelocityDamping = 0.5f;
    float PrepareToFlightBackDuration = 1.0f;
    float TideUpRotationSpeed = 5.0f;
    float TideUpVelocitySpeed = 5.0f;
    bool Balance = false;
    std::vector<engine::Ref<engine::Transform>> SamplePoints;
    float AngularDamping = 0.5f;

    bool isFalling() const { return isFalling_; }
    // The fall's phase: 0 none, 1 falling, 2 levelling out, 3 flying away, 4 done.
    int flightPhase() const { return phase_; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy(bool applicationQuitting) override;
    void Move() override;
    bool CheckStopped() override;
    void OnPrepareToSimulation(engine::Boxed payload) override;
    void OnLevelSucceed(engine::Boxed payload) override;
    float GetKineticEnergy() override;
    void OnReset(engine::Boxed payload) override;
    void OnGotClose(engine::Boxed payload);
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<AirPlaneStopTarget>& t);

private:
    engine::Routine FallAndFlyBack();
    engine::Routine BecomeDynamicAfter(float seconds);
    void ShowParticle(bool shown);

    float zScale_ = 1.0f;
    engine::Vector3 lastVelocity_{};
    engine::RoutineHandle flyBack_;
    bool isFalling_ = false;
    bool listeningGotClose_ = false;
    int phase_ = 0;
};

} // namespace game
