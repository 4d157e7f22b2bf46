#pragma once
// A person of the spinning level: from SimulationStarted it walks toward
// _movementPosition, pushed by _force (per unit mass) while slower than
// _speed and turned to face its goal each step; the first collision its
// collision reporter passes kills it as a ragdoll, and two frames later its
// body is cut in two at a height between the contact and 0.3 above it.
// Entering the trigger of a body with a Spiner raises _targetReachedEvent.
// Death is final for the level: a reset puts the person back but it stays
// dead for the spinning level's ending condition.
//
//   person->_movementPosition = spinner->transform();
//   person->_force = 3; person->_speed = 0.6f;   // m/s^2 while slower than 0.6 m/s
//   person->IsDead();                            // what EC_SpinTarget asks

#include "engine/core/loop/routine.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/collision.h"
#include "game/rope/characters/basic_motions.h"
#include "game/rope/hazards/stop_target.h"
#include "game/rope/mechanisms/sliceable.h"
#include "game/rope/rope_views.h"
#include "studio/interaction/interaction_controller.h"
#include "studio/scene/ragdoll_controller.h"

namespace game {

class HumanSpinLevelStopTarget : public StopTarget, public ISpinPersonView {
public:
    engine::Ref<velmor::TriggerController> _triggerController;
    engine::Ref<velmor::CollisionController> _collisionController;
    engine::Ref<engine::Transform> _movementPosition;
    float force_ = 0.0f;
    float _speed = 0.0f;
    float _ragdollVelocityMultiplier = 1.5f;
    engine::Ref<velmor::RagdollController> _ragdollController;
    game::BasicMotions _basicMotions;
    engine::Ref<velmor::GameEvent> _targetReachedEvent;
    float _walkingPlaySpeed = 1.0f;

    bool IsDead() const override { return isDead_; }
    bool IsGameEnded() const { return _isGameEnded; }
    bool IsWalking() const { return movementRoutine_.IsRunning(); }

    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;
    void Move() override;
    bool CheckStopped() override;
    void OnLevelSucceed(engine::Boxed payload) override;
    void OnLevelFailed(engine::Boxed payload) override;
    float GetKineticEnergy() override;
    void OnReset(engine::Boxed payload) override;
    virtual void Die(engine::Vector3 point);
    virtual void OnSliced(const SliceResult& result) { (void)result; }

    static void Describe(engine::TypeBuilder<HumanSpinLevelStopTarget>& t);

private:
    void OnTriggerEntered(engine::Collider* other);
    void OnCollided(engine::Collision collision);
    void FaceGoal();
    engine::Routine Walk();
    engine::Routine CutLater(engine::Vector3 point);

    bool isDead_ = false;
    bool _isGameEnded = false;
    engine::Vector3 _startPos{};
    engine::RoutineHandle movementRoutine_;
};

} // namespace game
