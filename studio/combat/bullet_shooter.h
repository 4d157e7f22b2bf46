#pragma once
// Fires pooled bullets straight or on the low ballistic arc, at most once
// per cooldown. Callers test CanShoot() first.

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "studio/combat/team.h"

namespace velmor {

class Damager_Bullet;

class BulletShooter : public engine::Component {
public:
    engine::Ref<engine::SceneObject> BulletTemplate;
    float fireForce = 10.0f;
    float shootCooldown = 1.0f;
    engine::Ref<engine::ParticleSystem> particle;
    std::string shootSoundName;

    float ShootingCooldown() const { return shootCooldown; }
    const std::string& BulletPoolName() const { return bulletPoolName_; }

    bool CanShoot() const;
    // A bullet from the pool, owned by this object and on its team; null
    // (logged) when the pool has none.
    Damager_Bullet* ShootCommon();
    void ShootBullet(engine::Vector3 from, engine::Vector3 direction);
    // The low arc at fireForce under the world's gravity; out of reach, the
    // flattest arc the formula gives.
    void ShootBulletUsingGravity(engine::Vector3 from, engine::Vector3 to);

    void Start() override;

    static void Describe(engine::TypeBuilder<BulletShooter>& t);

private:
    velmor::Team team_ = velmor::Team::Ally;
    std::string bulletPoolName_;
    engine::Ref<engine::Collider> collider_;
    float lastShootingTime_ = 0.0f;
};

} // namespace velmor
