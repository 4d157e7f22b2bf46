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
#include "engine/core/object.h"
#include "engine/core/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/actors/core/actor_keys.h"
#include "framework/actors/core/mono_state_component.h"
#include "framework/blackboards/relation_variable_finders.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/fields/relation_key.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/services/timer.h"
#include "framework/variables/engine_keys.h"
#include "framework/variables/framework_keys.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {

class AutoShootProjectileState : public MonoStateComponent {
public:
    engine::Ref<RelationKey> _projectileOfRK;
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::Ref<engine::AudioClip>> _launchClips;
    engine::Ref<TransformCVK> _launchPointCVK;
    engine::Ref<ActorCVK> _launcherActorCVK;
    engine::Ref<ISceneObjectPoolKeeperCVK> _poolModelCVK;
    engine::Ref<floatCVK> _ammoCVK;
    float _ammoUsageRatePerShot = 0.0f;
    engine::Ref<SceneObjectCVK> _launchedTemplateCVK;
    engine::Ref<floatCVK> _perShotWaitDurationCVK;
    engine::Ref<boolCVK> _canTrackCVK;
    engine::Ref<boolCVK> _canShootCVK;
    bool _useAsTrigger = false;

    bool CanShootCVKFilled() const { return _canShootCVK.get() != nullptr; }
    void Shoot();

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<AutoShootProjectileState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();
    void Fire();

    std::shared_ptr<IVariable<engine::Ref<engine::Transform>>> _launchPoint;
    std::shared_ptr<IVariable<engine::InterfaceRef<ISceneObjectPoolKeeper>>> _poolModel;
    std::shared_ptr<IVariable<float>> _ammo;
    std::shared_ptr<IVariable<engine::Ref<engine::SceneObject>>> _launchedTemplate;
    std::shared_ptr<IVariable<float>> _perShotWaitDuration;
    std::shared_ptr<IVariable<bool>> _canTrack;
    std::shared_ptr<IVariable<bool>> _canShoot;
    bool _useCanShootVar = false;
    Timer _timer;
    UpdateHook hook_;
};

class ProjectileMovementState : public MonoStateComponent {
public:
    engine::Ref<IVariableBlackboardCVK> _launcherBlackboardCVK;
    engine::Ref<floatCVK> _moveSpeedCVK;
    engine::Ref<RigidbodyCVK> _rigidbodyCVK;
    engine::Ref<Vector3CVK> _targetPositionOptCVK;
    float _movementControlPower = 50.0f;

    const engine::Vector3& DesiredVelocity() const { return _desiredVelocity; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<ProjectileMovementState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void FixedStep();

    std::shared_ptr<IVariable<BlackboardReference>> _launcherBlackboard;
    std::shared_ptr<IVariable<float>> _moveSpeed;
    std::shared_ptr<IVariable<engine::Ref<engine::Rigidbody>>> _rigidbody;
    std::shared_ptr<IVariable<engine::Vector3>> _targetPositionOpt;
    bool _targetPositionUseVar = false;
    engine::Vector3 _moveVelocity;
    engine::Vector3 _currentVelocity;
    engine::Vector3 _desiredVelocity;
    UpdateHook hook_;
};

class ProjectileStopping : public MonoStateComponent {
public:
    engine::Ref<ISceneObjectPoolKeeperCVK> _poolModelCVK;
    engine::Ref<SceneObjectCVK> _explosionTemplateCVK;
    engine::Ref<IVariableBlackboardCVK> _explosionActorBlackboardCVK;
    engine::Ref<TransformCVK> _scaleDefinerTransformOptCVK;
    engine::Ref<floatCVK> _explosionScaleCVK;
    engine::Ref<GOPoolMember> _poolMember;

    static void Describe(engine::TypeBuilder<ProjectileStopping>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;
};

} // namespace kestrun
