#pragma once
// A person thrown at the ropes: idle until the simulation starts, then
// thrown like any thrown object while playing its start motion, turning in
// the air to targetRotation over half the time it takes to come down to
// height 0 (then "HalfWay"), going limp near the ropes (with
// convertRagdoll, "CloseToRopes"), a ragdoll when hit, cheering at a win,
// and idle and animated in its start pose after a reset.
//
//   person->targetRotation = {90, 0, 0};          // Euler degrees at half way
//   person->convertRagdoll = true;                // limp once StopTargetGotClose
//
// The turn sets the body's angular velocity through the studio helper,
// whose conversion of degrees per second is half the plain one: the throws
// are tuned to it.

#include <vector>

#include "engine/core/loop/routine.h"
#include "engine/physics/collider.h"
#include "game/rope/characters/basic_motions.h"
#include "game/rope/characters/ragdoll_pose.h"
#include "game/rope/characters/throwable_stop_target.h"
#include "studio/scene/ragdoll_controller.h"

namespace game {

class HumanThrowableStopTarget : public ThrowableStopTarget {
public:
    BasicMotions basicMotions;
    engine::Vector3 targetRotation{90.0f, 0.0f, 0.0f};
    engine::Ref<velmor::RagdollController> ragdollController;
    std::vector<engine::Ref<engine::Collider>> defaultColliders;
    std::vector<engine::Ref<engine::Collider>> ragdollColliders;
    bool convertRagdoll = false;
    engine::Ref<velmor::GameEvent> stopTargetGotCloseEvent;

    bool IsTurning() const { return turning_.IsRunning(); }

    void Start() override;
    void Move() override;
    void OnHit(engine::Boxed payload) override;
    void OnLevelSucceed(engine::Boxed payload) override;
    void OnReset(engine::Boxed payload) override;
    virtual void OnStopTargetGotClose(engine::Boxed payload);
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<HumanThrowableStopTarget>& t);

private:
    void SetRagdoll(bool on);
    engine::Routine Turn(float duration);

    engine::RoutineHandle turning_;
    engine::RigidbodyConstraints savedConstraints_ = engine::RigidbodyConstraints::None;
    RagdollPose pose_;
};

} // namespace game
