/*
 * Takes bullets from a named pool and launches them for the object it sits on. Start reads the
 * pool name from the bullet template and caches the team and collider; ShootCommon uses these to
 * prepare each bullet, and the two public shoot methods add only the velocity and gravity choice.
 * The cooldown is tested in CanShoot alone, so a caller that skips it shoots regardless of the
 * time passed.
 */
#include "studio/combat/bullet_shooter.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/physics/physics.h"
#include "studio/animation_audio/audio_manager.h"
#include "studio/combat/damager.h"
#include "studio/pools/pool_manager.h"
#include "studio/scene/projectile_helper.h"

namespace velmor {

void BulletShooter::Start() {
    engine::SceneObject* bullet = BulletTemplate.get();
    auto* poolable = bullet == nullptr ? nullptr : bullet->GetComponent<Damager_Bullet>();
    // The template is only read for its pool name; the bullets that get fired come from the pool
    // manager.
    if (poolable != nullptr) {
        bulletPoolName_ = poolable->Name();
    } else {
        engine::Debug::LogError("BulletShooter: the bullet template carries no Damager_Bullet", this);
    }
    if (auto* teamComponent = sceneObject()->GetComponent<TeamComponent>()) team_ = teamComponent->Team;
    collider_ = sceneObject()->GetComponent<engine::Collider>();
}

bool BulletShooter::CanShoot() const {
    PoolManager* pools = PoolManager::Instance();
    // The comparison is strict: with a cooldown of 1 and a shot at time 5, the next is allowed
    // only after 6.
    return engine::Time::time() - lastShootingTime_ > shootCooldown && pools != nullptr &&
           pools->HasObject(bulletPoolName_);
}

Damager_Bullet* BulletShooter::ShootCommon() {
    PoolManager* pools = PoolManager::Instance();
    IPoolableObject* taken = pools == nullptr ? nullptr : pools->GetObject(bulletPoolName_);
    // The cast gives null both for an empty result and for a pooled object of another type, so one
    // test covers both.
    auto* bullet = dynamic_cast<Damager_Bullet*>(taken);
    if (bullet == nullptr) {
        engine::Debug::LogError("BulletShooter: no bullet to shoot from pool " + bulletPoolName_, this);
        return nullptr;
    }
    bullet->Owner = sceneObject();
    bullet->Team = team_;
    // Keeps a bullet that starts inside or next to the shooter from colliding with it.
    if (engine::Collider* own = collider_.get())
        if (auto* bulletCollider = bullet->sceneObject()->GetComponent<engine::Collider>())
            engine::Physics::IgnoreCollision(own, bulletCollider);
    if (engine::ParticleSystem* effect = particle.get()) effect->Play();
    lastShootingTime_ = engine::Time::time();
    if (!shootSoundName.empty())
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(shootSoundName, true);
    return bullet;
}

void BulletShooter::ShootBullet(engine::Vector3 from, engine::Vector3 direction) {
    // The direction's length counts towards the speed: a unit vector at fireForce 10 flies at 10,
    // one of length 2 at 20.
    if (Damager_Bullet* bullet = ShootCommon()) bullet->Fire(from, direction * fireForce, false);
}

void BulletShooter::ShootBulletUsingGravity(engine::Vector3 from, engine::Vector3 to) {
    engine::Vector3 high;
    engine::Vector3 low;
    ProjectileHelper::ComputeDirectionToHitTargetWithSpeed(from, to, engine::Physics::gravity().y, fireForce, high, low);
    // The helper fills in both arcs; only the low one is used, scaled by the same fireForce it was
    // solved for. Gravity must be on here, or the bullet would leave the computed arc.
    if (Damager_Bullet* bullet = ShootCommon()) bullet->Fire(from, low * fireForce, true);
}

void BulletShooter::Describe(engine::TypeBuilder<BulletShooter>& t) {
    t.Base<engine::Component>()
        .Field<&BulletShooter::BulletTemplate>("BulletTemplate")
        .Field<&BulletShooter::fireForce>("fireForce")
        .Field<&BulletShooter::shootCooldown>("shootCooldown")
        .Field<&BulletShooter::particle>("particle")
        .Field<&BulletShooter::shootSoundName>("shootSoundName");
}

} // namespace velmor
