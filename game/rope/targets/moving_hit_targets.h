#pragma once
// Protected things that move: a car or plane driving or flying along a
// fixed velocity, a boat held level on water, a glass pane that shatters.
//
//   glass->OnCollision(collision);    // the first one: shards fly from the contact point

#include <vector>

#include "engine/core/loop/routine.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/rigidbody.h"
#include "game/rope/targets/hit_target.h"

namespace game {

class CarHitTarget : public HitTarget {
public:
    engine::Vector3 Velocity{};
    bool ContiniousVelocity = true;

    void Start() override;
    void OnPrepareSimulation(engine::Boxed payload) override;
    void OnSimulationStarted(engine::Boxed payload) override;
    void FixedUpdate() override;
    engine::Transform* GetLookAtTransform() override;
    void OnHit(const engine::Collision& collision) override { (void)collision; }

    static void Describe(engine::TypeBuilder<CarHitTarget>& t);

protected:
    engine::Ref<engine::Rigidbody> rigidbody_;
};

class AirPlaneHitTarget : public CarHitTarget {
public:
    bool isFlying = false;

    void OnHit(const engine::Collision& collision) override;
    void OnReset(engine::Boxed payload) override;

    static void Describe(engine::TypeBuilder<AirPlaneHitTarget>& t);
};

class BoatHitTarget : public HitTarget {
public:
    engine::Vector3 Velocity{};
    bool ContiniousVelocity = true;
    float HorizontalSpeedSlowing = 0.5f;
    float AngularDamping = 0.5f;
    std::vector<engine::Ref<engine::Transform>> SamplePoints;

    void Start() override;
    void OnSimulationStarted(engine::Boxed payload) override;
    void FixedUpdate() override;
    engine::Transform* GetLookAtTransform() override;
    void OnHit(const engine::Collision& collision) override { (void)collision; }

    static void Describe(engine::TypeBuilder<BoatHitTarget>& t);

private:
    engine::Ref<engine::Rigidbody> rigidbody_;
};

class GlassHitTarget : public HitTarget {
public:
    engine::Vector3 MovementVelocity{};
    std::vector<engine::Ref<engine::Rigidbody>> glassParts;
    engine::Ref<engine::SceneObject> renderer;
    bool keepMoving = false;

    void Start() override;
    void OnPrepareSimulation(engine::Boxed payload) override;
    void OnLevelSucceed(engine::Boxed payload) override;
    void OnReset(engine::Boxed payload) override;
    void FixedUpdate() override;
    engine::Transform* GetLookAtTransform() override;
    void OnHit(const engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<GlassHitTarget>& t);

private:
    engine::Routine BreakApart();
    void Shatter();

    engine::Ref<engine::Rigidbody> rigidbody_;
    bool move_ = false;
};

// Keeps a floating body level: each sample point below the body's centre is
// pushed up, each above pulled down.
void BalanceOnSamplePoints(engine::Rigidbody& body, const std::vector<engine::Ref<engine::Transform>>& points,
                           float damping);

} // namespace game
