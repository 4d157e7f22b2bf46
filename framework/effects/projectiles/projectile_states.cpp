/*
 * Carries a projectile from the muzzle to its end. The shooter runs a timer, takes an instance
 * from a pool, fills in its launcher and relation, and begins it; the steering state pushes the
 * body on fixed updates; the stopping state launches an explosion, finishes, and returns the
 * projectile to its pool on exit. The states look up their blackboard variables on entry and work
 * from those handles, so a variable replaced on a blackboard later goes unnoticed until the next
 * entry. Update hooks are taken on entry and released on both exit and destruction.
 */
#include "framework/effects/projectiles/projectile_states.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/random.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/core/lookups/actor_lookups.h"
#include "framework/effects/explosions/explosion_launch.h"
#include "framework/fields/relations/relation_object.h"
#include "framework/foundation/extensions/audio_extension.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

// --- AutoShootProjectileState

void AutoShootProjectileState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    // The reset drops a handle kept from an earlier entry. The three tests below guarantee that
    // canShoot_ is non-null whenever useCanShootVar_ is true, which Step and Shoot rely on when
    // they dereference it unchecked.
    canShoot_ = nullptr;
    useCanShootVar_ = canShootCVK_ && canShootCVK_->TryGet(board, canShoot_) && canShoot_;
    launchPoint_ = launchPointCVK_ ? launchPointCVK_->Get(board) : nullptr;
    poolModel_ = poolModelCVK_ ? poolModelCVK_->Get(board) : nullptr;
    perShotWaitDuration_ = perShotWaitDurationCVK_ ? perShotWaitDurationCVK_->Get(board) : nullptr;
    ammo_ = ammoCVK_ ? ammoCVK_->Get(board) : nullptr;
    // This variable lives on the blackboard of the actor's owner, not on the shooter's own, so
    // without an owner it stays null.
    canTrack_ = nullptr;
    if (IActor* owner = KActorExtension::OwnerOf(Actor()); owner != nullptr && canTrackCVK_)
        canTrack_ = canTrackCVK_->Get(owner->VariableBlackboard());
    if (canTrack_) canTrack_->SetValue(false);
    launchedTemplate_ = launchedTemplateCVK_ ? launchedTemplateCVK_->Get(board) : nullptr;
    timer_ = Timer(perShotWaitDuration_ ? perShotWaitDuration_->Value() : 0.0f, false);
    timer_.Reset();
    hook_.Subscribe(StaticUpdater::Instance(), Action<>(this, &AutoShootProjectileState::Step));
}

void AutoShootProjectileState::Step() {
    // A false flag holds the timer where it is instead of resetting it, so time already counted
    // still applies when the flag turns true again.
    if (useCanShootVar_ && !canShoot_->Value()) return;
    timer_.Tick(1.0f);
    if (timer_.IsFinished()) Shoot();
}

void AutoShootProjectileState::Shoot() {
    // In trigger mode the flag is used up by the attempt, even when the ammo turns out to be short
    // or Fire gives up.
    if (useCanShootVar_ && useAsTrigger_) canShoot_->SetValue(false);
    // A missing ammo variable counts as 0, which still fires when the rate is 0, since 0 < 0 is
    // false. With ammo 5 and a rate of 2, shots leave 3 and then 1, and the next attempt is
    // refused because 1 < 2.
    const float ammo = ammo_ ? ammo_->Value() : 0.0f;
    if (ammo < ammoUsageRatePerShot_)
        engine::Debug::Log("Insufficient Ammo", this);
    else
        Fire();
    // Restarted after a refused or failed shot too, so a shooter without ammo logs once per
    // interval and not on each step. Fire may have set a new duration just before, so the reset
    // has to come after it.
    timer_.Reset();
}

void AutoShootProjectileState::Fire() {
    ISceneObjectPoolKeeper* pool = poolModel_ ? poolModel_->Value().get() : nullptr;
    engine::SceneObject* templateObject = launchedTemplate_ ? launchedTemplate_->Value().get() : nullptr;
    engine::Transform* point = launchPoint_ ? launchPoint_->Value().get() : nullptr;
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
    // Initialisation comes before the launcher is written and BeginIfNot after it:
    // SimpleProjectileActor reads the launcher in its Begin to share colliders, and would miss the
    // new one if it began earlier.
    projectile->InitializeIfNot();
    if (launcherActorCVK_)
        if (auto launcher = launcherActorCVK_->Get(projectile->VariableBlackboard()))
            launcher->SetValue(ActorValue(dynamic_cast<engine::Component*>(Actor())));
    // The transform that moves can be a different one from the instance's root, so it is placed as
    // well, and both are in position before the activation.
    if (engine::Transform* moved = projectile->MovementTransform())
        moved->SetPositionAndRotation(point->position(), point->rotation());
    instance->SetActive(true);
    if (auto* relation = dynamic_cast<IRelationObject*>(projectile))
        relation->AddRelation(projectileOfRK_.get(), dynamic_cast<IRelationObject*>(Actor()));
    projectile->BeginIfNot();
    // Paid after the projectile has begun, so the early returns above cost no ammo.
    if (ammo_) ammo_->SetValue(ammo_->Value() - ammoUsageRatePerShot_);
    if (!launchClips_.empty()) {
        // The pick is used as an index directly, which relies on Range leaving out its upper
        // bound: three clips give 0, 1 or 2.
        const int pick = engine::Random::Range(0, static_cast<int>(launchClips_.size()));
        AudioExtension::SafePlayOneShot(audioSource_, launchClips_[static_cast<size_t>(pick)], 1.0f);
    }
    // The wait is read again after a successful shot, so a changed value takes effect from the
    // next interval; a failed shot keeps the old duration.
    timer_.SetDuration(perShotWaitDuration_ ? perShotWaitDuration_->Value() : 0.0f);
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
        .Field<&S::projectileOfRK_>("_projectileOfRK")
        .Field<&S::audioSource_>("_audioSource")
        .Field<&S::launchClips_>("_launchClips")
        .Field<&S::launchPointCVK_>("_launchPointCVK")
        .Field<&S::launcherActorCVK_>("_launcherActorCVK")
        .Field<&S::poolModelCVK_>("_poolModelCVK")
        .Field<&S::ammoCVK_>("_ammoCVK")
        .Field<&S::ammoUsageRatePerShot_>("_ammoUsageRatePerShot")
        .Field<&S::launchedTemplateCVK_>("_launchedTemplateCVK")
        .Field<&S::perShotWaitDurationCVK_>("_perShotWaitDurationCVK")
        .Field<&S::canTrackCVK_>("_canTrackCVK")
        .Field<&S::canShootCVK_>("_canShootCVK")
        .Field<&S::useAsTrigger_>("_useAsTrigger");
}

// --- ProjectileMovementState

void ProjectileMovementState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    targetPositionOpt_ = nullptr;
    targetPositionUseVar_ =
        targetPositionOptCVK_ && targetPositionOptCVK_->TryGet(board, targetPositionOpt_) && targetPositionOpt_;
    launcherBlackboard_ = launcherBlackboardCVK_ ? launcherBlackboardCVK_->Get(board) : nullptr;
    moveSpeed_ = moveSpeedCVK_ ? moveSpeedCVK_->Get(board) : nullptr;
    rigidbody_ = rigidbodyCVK_ ? rigidbodyCVK_->Get(board) : nullptr;
    engine::Transform* moved = MainTransform();
    // The direction is chosen once, on entry, and does not follow later turns of the projectile.
    // Forward (0, 0, 1) at speed 12 gives (0, 0, 12); without a speed variable the desired
    // velocity is zero, so the steering force brakes the body.
    const engine::Vector3 direction = targetPositionUseVar_ ? targetPositionOpt_->Value()
                                      : moved != nullptr    ? moved->forward()
                                                            : engine::Vector3::Zero();
    desiredVelocity_ = direction * (moveSpeed_ ? moveSpeed_->Value() : 0.0f);
    hook_.SubscribeFixed(FixedUpdateBehaviour(), Action<>(this, &ProjectileMovementState::FixedStep));
}

void ProjectileMovementState::FixedStep() {
    engine::Rigidbody* body = rigidbody_ ? rigidbody_->Value().get() : nullptr;
    if (body == nullptr) return;
    // NaN is the one value unequal to itself, so a NaN in x replaces the whole vector by zero
    // before it can reach the physics body.
    if (desiredVelocity_.x != desiredVelocity_.x) desiredVelocity_ = engine::Vector3::Zero();
    currentVelocity_ = body->velocity();
    // Constant size, from the current velocity toward the desired one;
    // none at equality (the difference normalises to zero).
    const engine::Vector3 force =
        -engine::Vector3::Normalize(currentVelocity_ - desiredVelocity_) * (body->mass * movementControlPower_);
    // Scaling by mass makes the acceleration independent of it: mass 2 and power 50 give a force
    // of 100, which accelerates by 50, as does mass 4 with a force of 200.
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
        .Field<&S::launcherBlackboardCVK_>("_launcherBlackboardCVK")
        .Field<&S::moveSpeedCVK_>("_moveSpeedCVK")
        .Field<&S::rigidbodyCVK_>("_rigidbodyCVK")
        .Field<&S::targetPositionOptCVK_>("_targetPositionOptCVK")
        .Field<&S::movementControlPower_>("_movementControlPower");
}

// --- ProjectileStopping

void ProjectileStopping::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IActor* projectile = Actor();
    // Leaves without finishing: a projectile already being destroyed launches no explosion.
    if (projectile == nullptr || projectile->IsBeingDestroyed()) return;
    IVariableBlackboard* board = VariableBlackboard();
    std::shared_ptr<IVariable<engine::Ref<engine::Transform>>> scaleDefiner;
    const bool useScale = scaleDefinerTransformOptCVK_ && scaleDefinerTransformOptCVK_->TryGet(board, scaleDefiner) &&
                          scaleDefiner;
    auto explosionTemplate = explosionTemplateCVK_ ? explosionTemplateCVK_->Get(board) : nullptr;
    auto pool = poolModelCVK_ ? poolModelCVK_->Get(board) : nullptr;
    ExplosionLaunch launch;
    launch.Pool = pool ? pool->Value().get() : nullptr;
    launch.Template = explosionTemplate ? explosionTemplate->Value().get() : nullptr;
    launch.ExplosionActorBlackboardKey = explosionActorBlackboardCVK_.get();
    launch.LauncherBlackboard = board;
    launch.ScaleDefiner = useScale ? scaleDefiner->Value().get() : nullptr;
    launch.ExplosionScaleKey = explosionScaleCVK_.get();
    LaunchExplosion(launch, *this, projectile);
    FinishIfNot();
}

void ProjectileStopping::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // The return waits for the exit, because the launch on entry still works with the projectile
    // and its blackboard.
    if (poolMember_) poolMember_->ReturnPool();
}

void ProjectileStopping::Describe(engine::TypeBuilder<ProjectileStopping>& t) {
    using S = ProjectileStopping;
    t.Base<MonoStateComponent>()
        .Field<&S::poolModelCVK_>("_poolModelCVK")
        .Field<&S::explosionTemplateCVK_>("_explosionTemplateCVK")
        .Field<&S::explosionActorBlackboardCVK_>("_explosionActorBlackboardCVK")
        .Field<&S::scaleDefinerTransformOptCVK_>("_scaleDefinerTransformOptCVK")
        .Field<&S::explosionScaleCVK_>("_explosionScaleCVK")
        .Field<&S::poolMember_>("_poolMember");
}

} // namespace kestrun
