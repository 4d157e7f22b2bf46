/*
 * Declares three separate actor states that are configured through blackboard keys and do their
 * work between OnActorEnter and OnActorExit. The key references are the configured fields; the
 * private handles are resolved from them on entry and may be null when a key is unset, so code
 * that uses a handle tests it first or relies on a flag that vouches for it. The two states that
 * run over time hold an UpdateHook, while the stopping state does its work at entry and exit.
 */
#pragma once
// The states around a projectile: a shooter that fires pooled projectiles
// on a timer while it has ammo, a steering state that pushes a projectile's
// body toward its desired velocity with a force of constant size, and the
// stop that replaces a projectile by an explosion actor and returns it.
//
//   AutoShootProjectileState  every _perShotWaitDuration: Shoot (ammo -= rate) or "Insufficient Ammo"

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/blackboards/finders/relation_variable_finders.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/services/timer.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class AutoShootProjectileState : public MonoStateComponent {
public:
    engine::Ref<RelationKey> projectileOfRK_;
    engine::Ref<engine::AudioSource> audioSource_;
    std::vector<engine::Ref<engine::AudioClip>> launchClips_;
    engine::Ref<TransformCVK> launchPointCVK_;
    // Used to write the shooting actor onto the fired projectile's blackboard, not to read from
    // the shooter's.
    engine::Ref<ActorCVK> launcherActorCVK_;
    engine::Ref<ISceneObjectPoolKeeperCVK> poolModelCVK_;
    engine::Ref<floatCVK> ammoCVK_;
    // Both the price of a shot and the least ammo that allows one; at 0 a shot costs nothing.
    float ammoUsageRatePerShot_ = 0.0f;
    engine::Ref<SceneObjectCVK> launchedTemplateCVK_;
    engine::Ref<floatCVK> perShotWaitDurationCVK_;
    // Looked up on the blackboard of the actor's owner; entering the state sets the variable to
    // false.
    engine::Ref<boolCVK> canTrackCVK_;
    engine::Ref<boolCVK> canShootCVK_;
    // When true, a shot attempt sets the can-shoot variable back to false, so one true buys one
    // attempt. Without that variable it has no effect.
    bool useAsTrigger_ = false;

    bool CanShootCVKFilled() const { return canShootCVK_.get() != nullptr; }
    // Callable from outside: it skips the flag and timer tests of Step, but still checks the ammo
    // and restarts the timer.
    void Shoot();

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<AutoShootProjectileState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();
    void Fire();

    std::shared_ptr<IVariable<engine::Ref<engine::Transform>>> launchPoint_;
    std::shared_ptr<IVariable<engine::InterfaceRef<ISceneObjectPoolKeeper>>> poolModel_;
    std::shared_ptr<IVariable<float>> ammo_;
    std::shared_ptr<IVariable<engine::Ref<engine::SceneObject>>> launchedTemplate_;
    std::shared_ptr<IVariable<float>> perShotWaitDuration_;
    std::shared_ptr<IVariable<bool>> canTrack_;
    std::shared_ptr<IVariable<bool>> canShoot_;
    // True means that canShoot_ is not null.
    bool useCanShootVar_ = false;
    Timer timer_;
    UpdateHook hook_;
};

class ProjectileMovementState : public MonoStateComponent {
public:
    engine::Ref<IVariableBlackboardCVK> launcherBlackboardCVK_;
    engine::Ref<floatCVK> moveSpeedCVK_;
    engine::Ref<RigidbodyCVK> rigidbodyCVK_;
    engine::Ref<Vector3CVK> targetPositionOptCVK_;
    // Acts as the acceleration toward the desired velocity, since the force is this value times
    // the body's mass.
    float movementControlPower_ = 50.0f;

    const engine::Vector3& DesiredVelocity() const { return desiredVelocity_; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<ProjectileMovementState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void FixedStep();

    std::shared_ptr<IVariable<BlackboardReference>> launcherBlackboard_;
    std::shared_ptr<IVariable<float>> moveSpeed_;
    std::shared_ptr<IVariable<engine::Ref<engine::Rigidbody>>> rigidbody_;
    std::shared_ptr<IVariable<engine::Vector3>> targetPositionOpt_;
    bool targetPositionUseVar_ = false;
    engine::Vector3 moveVelocity_;
    engine::Vector3 currentVelocity_;
    // Computed on entry; FixedStep changes it only to replace a NaN by zero.
    engine::Vector3 desiredVelocity_;
    UpdateHook hook_;
};

class ProjectileStopping : public MonoStateComponent {
public:
    engine::Ref<ISceneObjectPoolKeeperCVK> poolModelCVK_;
    engine::Ref<SceneObjectCVK> explosionTemplateCVK_;
    engine::Ref<IVariableBlackboardCVK> explosionActorBlackboardCVK_;
    engine::Ref<TransformCVK> scaleDefinerTransformOptCVK_;
    engine::Ref<floatCVK> explosionScaleCVK_;
    // May be unset; the exit then returns nothing to a pool.
    engine::Ref<GOPoolMember> poolMember_;

    static void Describe(engine::TypeBuilder<ProjectileStopping>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;
};

} // namespace kestrun
