#pragma once
// A person who stands or walks in the hazard's path: scared still when a
// hazard gets close, limp as a ragdoll (or dying in place) when hit, happy
// at success when still standing.
//
//   person->stopOnDanger = true;   // StopTargetGotClose: stands still, "Scare"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "game/rope/targets/hit_target.h"
#include "studio/scene/ragdoll_controller.h"

namespace game {

class HumanHitTarget : public HitTarget {
public:
    engine::Vector3 MovementVelocity{};
    bool ragdollOnDead = true;
    bool stopOnDanger = true;
    bool autoStartWalking = false;
    bool randomAnimationSpeed = false;
    bool happyAnimation = true;
    engine::Ref<velmor::RagdollController> RagdollController;

    void Start() override;
    void FixedUpdate() override;
    void OnPrepareSimulation(engine::Boxed payload) override;
    void OnStopTargetGotClose(engine::Boxed payload) override;
    void OnLevelSucceed(engine::Boxed payload) override;
    void OnReset(engine::Boxed payload) override;
    engine::Transform* GetLookAtTransform() override;
    void OnHit(const engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<HumanHitTarget>& t);

private:
    engine::Animator* animator() const { return animator_.get(); }

    engine::Ref<engine::Rigidbody> rigidbody_;
    engine::Ref<engine::Animator> animator_;
    bool prepareToSimulation_ = false;
};

} // namespace game
