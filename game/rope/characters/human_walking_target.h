#pragma once
// A person who walks into the ropes: slides into place while the level
// prepares, walks off at MovementVelocity when the simulation starts, is
// pushed on by Force while slower than that, loses sideways speed, and
// counts as stopped once it no longer walks forward. With
// StopForceOnStopped a stopped person gives up: it slows, stops answering
// the stop question, and after RagdollDelay falls as a ragdoll carrying
// its velocity times RagdollVelocityMultiplier.
//
//   walker->MovementVelocity = {0, 0, 1.5f};   // also the stop test's direction
//   walker->Force = 4;                         // m/s^2 while below walking speed
//   walker->IsStopped();                       // dot(MovementVelocity, velocity) <= 0.01
//
// The animator's "Speed" follows the walk: the speed ratio + 0.3.

#include "engine/animation/animator.h"
#include "engine/core/loop/routine.h"
#include "engine/core/scene/transform.h"
#include "game/rope/characters/ragdoll_pose.h"
#include "game/rope/hazards/stop_target.h"
#include "studio/scene/ragdoll_controller.h"

namespace game {

class HumanWalkingTarget : public StopTarget {
public:
    engine::Vector3 MovementVelocity{};
    float Force = 0.0f;
    engine::Ref<engine::Transform> Model;
    engine::Ref<engine::Animator> Animator;
    float PrepareAnimationDuration = 2.0f;
    float HorizontalSpeedSlowing = 0.5f;
    bool MoveAnimation = true;
    bool StopForceOnStopped = false;
    float RagdollDelay = 0.0f;
    float RagdollVelocityMultiplier = 2.0f;

    velmor::RagdollController* ragdoll() const { return ragdollController_.get(); }

    void Awake() override;
    void OnPrepareToSimulation(engine::Boxed payload) override;
    void Move() override;
    void FixedUpdate() override;
    bool CheckStopped() override;
    void OnLevelSucceed(engine::Boxed payload) override;
    float GetKineticEnergy() override;
    void OnReset(engine::Boxed payload) override;
    virtual void OnStopped();

    static void Describe(engine::TypeBuilder<HumanWalkingTarget>& t);

protected:
    void SetSpeed(float value);

    int speedHash_ = 0;

private:
    engine::Routine RagdollAfterDelay();

    float movementVelocityMagnitude_ = 0.0f;
    engine::Vector3 forceVector_{};
    engine::Ref<velmor::RagdollController> ragdollController_;
    RagdollPose pose_;
    engine::RoutineHandle ragdollRoutine_;
    bool gaveUp_ = false;
};

} // namespace game
