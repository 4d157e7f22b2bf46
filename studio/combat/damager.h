#pragma once
// Deals damage to the damage handlers of other teams that its object's
// trigger collector reports. Damager_Bullet is the pooled, fired form;
// explosive bullets also damage and push what stands around the impact.

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "studio/pools/pool_manager.h"
#include "studio/combat/team.h"

namespace engine {
class Collider;
}

namespace velmor {

class DamageHandler;

class Damager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Owner;
    float Damage = 0.0f;
    velmor::Team Team = velmor::Team::Ally;

    void Initialize(engine::SceneObject* owner, velmor::Team team);
    virtual void OnCollision(engine::Collider* other);
    virtual void OnDamageGiven(DamageHandler* handler);

    void Start() override;

    static void Describe(engine::TypeBuilder<Damager>& t);
};

class Damager_Bullet : public Damager, public IPoolableObject {
public:
    // Layers 7 and 13, searched by the explosion.
    static inline int layerMask = 8320;

    std::string poolName = "Bullet";
    engine::Ref<PooledParticle> particle;
    bool isExplosive = false;
    float range = 1.0f;
    float force = 1.0f;
    float explosiveDamage = 0.2f;
    engine::Vector3 forceCenterOffset{};

    // Moves the bullet to from and sets its body's gravity use and velocity.
    void Fire(engine::Vector3 from, engine::Vector3 velocity, bool useGravity);
    void OnDamageGiven(DamageHandler* handler) override;

    float ActivateTime() const override { return activateTime_; }
    void SetActivateTime(float time) override { activateTime_ = time; }
    float CloneCooldown() const override { return 0.0f; }
    std::string Name() const override { return poolName; }
    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool active) override { isActive_ = active; }
    engine::SceneObject* SceneObject() const override { return sceneObject(); }
    void Activate() override {}
    void Deactivate() override;

    static void Describe(engine::TypeBuilder<Damager_Bullet>& t);

private:
    engine::Rigidbody* Body();
    void SpawnImpactParticle();
    void Explode(const DamageHandler* directlyHit);
    void ReturnToPool();

    engine::Ref<engine::Rigidbody> rb_;
    float activateTime_ = 0.0f;
    bool isActive_ = false;
};

} // namespace velmor
