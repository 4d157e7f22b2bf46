#include "framework/effects/projectiles/projectile_states.h"

#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/core/actor_lookups.h"
#include "framework/effects/explosions/explosion_launch.h"
#include "framework/fields/relation_object.h"
#include "framework/foundation/extensions/audio_extension.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

// --- AutoShootProjectileState

void AutoShootProjectileState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _canShoot = nullptr;
    _useCanShootVar = _canShootCVK && _canShootCVK->TryGet(board, _canShoot) && _canShoot;
    _launchPoint = _launchPointCVK ? _launchPointCVK->Get(board) : nullptr;
    _poolModel = _poolModelCVK ? _poolModelCVK->Get(board) : nullptr;
    _perShotWaitDuration = _perShotWaitDurationCVK ? _perShotWaitDurationCVK->Get(board) : nullptr;
    _ammo = _ammoCVK ? _ammoCVK->Get(board) : nullptr;
    _canTrack = nullptr;
    if (IActor* owner = KActorExtension::OwnerOf(Actor()); owner != nullptr && _canTrackCVK)
        _canTrack = _canTrackCVK->Get(owner->VariableBlackboard());
    if (_canTrack) _canTrack->SetValue(false);
    _launchedTemplate = _launchedTemplateCVK ? _launchedTemplateCVK->Get(board) : nullptr;
    _timer = Timer(_perShotWaitDuration ? _perShotWaitDuration->Value() : 0.0f, false);
    _timer.Reset();
    hook_.Subscribe(StaticUpdater::Instance(), Action<>(this, &AutoShootProjectileState::Step));
}

void AutoShootProjectileState::Step() {
    if (_useCanShootVar && !_canShoot->Value()) return;
    _timer.Tick(1.0f);
    if (_timer.IsFinished()) Shoot();
}

void AutoShootProjectileState::Shoot() {
    if (_useCanShootVar && _useAsTrigger) _canShoot->SetValue(false);
    const float ammo = _ammo ? _ammo->Value() : 0.0f;
    if (ammo < _ammoUsageRatePerShot)
        engine::Debug::Log("Insufficient Ammo", this);
    else
        Fire();
    _timer.Reset();
}

void AutoShootProjectileState::Fire() {
    ISceneObjectPoolKeeper* pool = _poolModel ? _poolModel->Value().get() : nullptr;
    engine::SceneObject* templateObject = _launchedTemplate ? _launchedTemplate->Value().get() : nullptr;
    engine::Transform* point = _launchPoint ? _launchPoint->Value().get() : nullptr;
    if (pool == nullptr || templateObject == nullptr || point == nullptr) {
        engine::Debug::LogError("AutoShootProjectileState on " + sceneObject()->name() +
                                    ": no pool keeper, projectile template or launch point; nothing is fired",
                                this);
        return;
    }
    engine::SceneObject* instance = pool->Retrieve(templateObject);
    if (instance == nullptr) return;
    instance->transform()->SetPositionAndRotation(point->position(), point->rotation());
    instance->transform()->SetParent(nullptr);
    IActor* projectile = KActorExtension::GetActor(instance);
    if (projectile == nullptr) {
        engine::Debug::LogError("AutoShootProjectileState on " + sceneObject()->name() +
                                    ": the projectile template has no actor",
                                this);
        return;
    }
    projectile->InitializeIfNot();
    if (_launcherActorCVK)
        if (auto launcher = _launcherActorCVK->Get(projectile->VariableBlackboard()))
            launcher->SetValue(ActorValue(dynamic_cast<engine::Component*>(Actor())));
    if (engine::Transform* moved = projectile->MovementTransform())
        moved->SetPositionAndRotation(point->position(), point->rotation());
    instance->SetActive(true);
    if (auto* relation = dynamic_cast<IRelationObject*>(projectile))
        relation->AddRelation(_projectileOfRK.get(), dynamic_cast<IRelationObject*>(Actor()));
    projectile->BeginIfNot();
    if (_ammo) _ammo->SetValue(_ammo->Value() - _ammoUsageRatePerShot);
    if (!_launchClips.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(_launchClips.size()));
        AudioExtension::SafePlayOneShot(_audioSource, _launchClips[static_cast<size_t>(pick)], 1.0f);
    }
    _timer.SetDuration(_perShotWaitDuration ? _perShotWaitDuration->Value() : 0.0f);
}

void AutoShootProjectileState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void AutoShootProjectileState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void AutoShootProjectileState::Describe(engine::TypeBuilder<AutoShootProjectileState>& t) {
    using S = AutoShootProjectileState;
    t.Base<MonoStateComponent>()
        .Field<&S::_projectileOfRK>("_projectileOfRK")
        .Field<&S::_audioSource>("_audioSource")
        .Field<&S::_launchClips>("_launchClips")
        .Field<&S::_launchPointCVK>("_launchPointCVK")
        .Field<&S::_launcherActorCVK>("_launcherActorCVK")
        .Field<&S::_poolModelCVK>("_poolModelCVK")
        .Field<&S::_ammoCVK>("_ammoCVK")
        .Field<&S::_ammoUsageRatePerShot>("_ammoUsageRatePerShot")
        .Field<&S::_launchedTemplateCVK>("_launchedTemplateCVK")
        .Field<&S::_perShotWaitDurationCVK>("_perShotWaitDurationCVK")
        .Field<&S::_canTrackCVK>("_canTrackCVK")
        .Field<&S::_canShootCVK>("_canShootCVK")
        .Field<&S::_useAsTrigger>("_useAsTrigger");
}

// --- ProjectileMovementState

void ProjectileMovementState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _targetPositionOpt = nullptr;
    _targetPositionUseVar =
        _targetPositionOptCVK && _targetPositionOptCVK->TryGet(board, _targetPositionOpt) && _targetPositionOpt;
    _launcherBlackboard = _launcherBlackboardCVK ? _launcherBlackboardCVK->Get(board) : nullptr;
    _moveSpeed = _moveSpeedCVK ? _moveSpeedCVK->Get(board) : nullptr;
    _rigidbody = _rigidbodyCVK ? _rigidbodyCVK->Get(board) : nullptr;
    engine::Transform* moved = MainTransform();
    const engine::Vector3 direction = _targetPositionUseVar ? _targetPositionOpt->Value()
                                      : moved != nullptr    ? moved->forward()
                                                            : engine::Vector3::Zero();
    _desiredVelocity = direction * (_moveSpeed ? _moveSpeed->Value() : 0.0f);
    hook_.SubscribeFixed(FixedUpdateBehaviour() != nullptr ? FixedUpdateBehaviour() : StaticUpdater::Instance(),
                         Action<>(this, &ProjectileMovementState::FixedStep));
}

void ProjectileMovementState::FixedStep() {
    engine::Rigidbody* body = _rigidbody ? _rigidbody->Value().get() : nullptr;
    if (body == nullptr) return;
    if (_desiredVelocity.x != _desiredVelocity.x) _desiredVelocity = engine::Vector3::Zero();
    _currentVelocity = body->velocity();
    // Constant size, from the current velocity toward the desired one;
    // none at equality (the difference normalises to zero).
    const engine::Vector3 force =
        -engine::Vector3::Normalize(_currentVelocity - _desiredVelocity) * (body->mass * _movementControlPower);
    body->AddForce(force, engine::ForceMode::Force);
}

void ProjectileMovementState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void ProjectileMovementState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void ProjectileMovementState::Describe(engine::TypeBuilder<ProjectileMovementState>& t) {
    using S = ProjectileMovementState;
    t.Base<MonoStateComponent>()
        .Field<&S::_launcherBlackboardCVK>("_launcherBlackboardCVK")
        .Field<&S::_moveSpeedCVK>("_moveSpeedCVK")
        .Field<&S::_rigidbodyCVK>("_rigidbodyCVK")
        .Field<&S::_targetPositionOptCVK>("_targetPositionOptCVK")
        .Field<&S::_movementControlPower>("_movementControlPower");
}

// --- ProjectileStopping

void ProjectileStopping::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IActor* projectile = Actor();
    if (projectile == nullptr || projectile->IsBeingDestroyed()) return;
    IVariableBlackboard* board = VariableBlackboard();
    std::shared_ptr<IVariable<engine::Ref<engine::Transform>>> scaleDefiner;
    const bool useScale = _scaleDefinerTransformOptCVK && _scaleDefinerTransformOptCVK->TryGet(board, scaleDefiner) &&
                          scaleDefiner;
    auto explosionTemplate = _explosionTemplateCVK ? _explosionTemplateCVK->Get(board) : nullptr;
    auto pool = _poolModelCVK ? _poolModelCVK->Get(board) : nullptr;
    ExplosionLaunch launch;
    launch.Pool = pool ? pool->Value().get() : nullptr;
    launch.Template = explosionTemplate ? explosionTemplate->Value().get() : nullptr;
    launch.ExplosionActorBlackboardKey = _explosionActorBlackboardCVK.get();
    launch.LauncherBlackboard = board;
    launch.ScaleDefiner = useScale ? scaleDefiner->Value().get() : nullptr;
    launch.ExplosionScaleKey = _explosionScaleCVK.get();
    LaunchExplosion(launch, *this, projectile);
    FinishIfNot();
}

void ProjectileStopping::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (_poolMember) _poolMember->ReturnPool();
}

void ProjectileStopping::Describe(engine::TypeBuilder<ProjectileStopping>& t) {
    using S = ProjectileStopping;
    t.Base<MonoStateComponent>()
        .Field<&S::_poolModelCVK>("_poolModelCVK")
        .Field<&S::_explosionTemplateCVK>("_explosionTemplateCVK")
        .Field<&S::_explosionActorBlackboardCVK>("_explosionActorBlackboardCVK")
        .Field<&S::_scaleDefinerTransformOptCVK>("_scaleDefinerTransformOptCVK")
        .Field<&S::_explosionScaleCVK>("_explosionScaleCVK")
        .Field<&S::_poolMember>("_poolMember");
}

} // namespace kestrun
