#pragma once
// A person who falls as a ragdoll: animated and held on its bridge until
// the level's start-falling event ("Died", free to fall), held again when
// the level's stop event comes, and a ragdoll falling at maxFallSpeed once
// the simulation starts. Whatever it watches (its first ragdoll bone once
// a ragdoll, else its own body) never goes faster than maxFallSpeed, and it
// counts as stopped when that bone moves up.
//
//   person->ragdollController = ragdoll;        // the bones; the animator on its object
//   person->startFallingEvent = startFalling;   // raised by the level's content
//   person->levelStoppedEvent = levelStopped;

#include "engine/animation/animator.h"
#include "game/rope/characters/ragdoll_pose.h"
#include "game/rope/hazards/stop_target.h"
#include "studio/scene/ragdoll_controller.h"

namespace game {

class HumanFallingStopTarget : public StopTarget {
public:
    engine::Ref<velmor::GameEvent> levelStoppedEvent;
    engine::Ref<velmor::GameEvent> startFallingEvent;
    engine::Ref<velmor::RagdollController> ragdollController;
    float maxFallSpeed = 10.0f;

    float totalMass() const { return totalMass_; }
    bool convertedToRagdoll() const { return convertedToRagdoll_; }

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;
    void OnStartFalling(engine::Boxed payload);
    void OnLevelStopped(engine::Boxed payload);
    void Move() override;
    void FixedUpdate() override;
    bool CheckStopped() override;
    void OnLevelSucceed(engine::Boxed payload) override;
    float GetKineticEnergy() override;
    void OnReset(engine::Boxed payload) override;

    static void Describe(engine::TypeBuilder<HumanFallingStopTarget>& t);

private:
    engine::Rigidbody* FirstBone() const;
    engine::Rigidbody* Watched() const;

    float totalMass_ = 0.0f;
    engine::Ref<engine::Animator> animator_;
    bool convertedToRagdoll_ = false;
    RagdollPose pose_;
};

} // namespace game
