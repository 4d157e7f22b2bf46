/*
 * Turns trigger contacts into damage. A contact reaches OnCollision through the collector assigned
 * in Start, is filtered by team, and goes on to the virtual OnDamageGiven. The plain damager just
 * passes on its damage there, while the bullet also shows an effect, may explode and then goes
 * back to its pool. Owner travels with every hit as its source.
 */
#include "studio/combat/damager.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "studio/interaction/collector.h"
#include "studio/combat/damage_handler.h"

namespace velmor {

// --- Damager

void Damager::Initialize(engine::SceneObject* owner, velmor::Team team) {
    Owner = owner;
    Team = team;
}

void Damager::Start() {
    if (auto* collector = sceneObject()->GetComponent<TriggerCollector>()) {
        collector->Assign(this, &Damager::OnCollision);
    } else {
        engine::Debug::LogError("Damager: no TriggerCollector on " + sceneObject()->name(), this);
    }
}

void Damager::OnCollision(engine::Collider* other) {
    if (other == nullptr) return;
    DamageHandler* handler = other->sceneObject()->GetComponent<DamageHandler>();
    // Only equality blocks a hit: an Unstated damager hurts both Ally and Enemy handlers, but not
    // another Unstated one.
    if (handler != nullptr && handler->Team != Team) OnDamageGiven(handler);
}

void Damager::OnDamageGiven(DamageHandler* handler) { handler->TakeDamage(Owner.get(), Damage); }

void Damager::Describe(engine::TypeBuilder<Damager>& t) {
    t.Base<engine::Component>()
        .Field<&Damager::Owner>("Owner")
        .Field<&Damager::Damage>("Damage")
        .Field<&Damager::Team>("Team");
}

// --- Damager_Bullet

engine::Rigidbody* Damager_Bullet::Body() {
    // Looked up on first use and kept; while no body is found, each call searches again.
    if (!rb_) rb_ = sceneObject()->GetComponent<engine::Rigidbody>();
    return rb_.get();
}

void Damager_Bullet::Fire(engine::Vector3 from, engine::Vector3 velocity, bool useGravity) {
    transform()->SetPosition(from);
    engine::Rigidbody* body = Body();
    if (body == nullptr) {
        engine::Debug::LogError("Damager_Bullet: no rigid body to fire on " + sceneObject()->name(), this);
        return;
    }
    body->useGravity = useGravity;
    body->SetVelocity(velocity);
}

void Damager_Bullet::OnDamageGiven(DamageHandler* handler) {
    // TakeDamage runs listeners that may destroy the handler, so it is held by a Ref and read
    // again for Explode. The effect and the explosion both use the bullet's position, so they come
    // before the return to the pool.
    engine::Ref<DamageHandler> hit(handler);
    handler->TakeDamage(Owner.get(), Damage);
    SpawnImpactParticle();
    if (isExplosive) Explode(hit.get());
    ReturnToPool();
}

void Damager_Bullet::SpawnImpactParticle() {
    PooledParticle* source = particle.get();
    PoolManager* pools = PoolManager::Instance();
    // The particle reference serves only as the source of a pool name. With no reference, no
    // manager or nothing available in the pool, the impact simply shows no effect.
    if (source == nullptr || pools == nullptr || !pools->HasObject(source->Name())) return;
    if (IPoolableObject* effect = pools->GetObject(source->Name()))
        effect->SceneObject()->transform()->SetPosition(transform()->position());
}

void Damager_Bullet::Explode(const DamageHandler* directlyHit) {
    const engine::Vector3 center = transform()->position();
    const engine::SceneObject* hitObject = directlyHit == nullptr ? nullptr : directlyHit->sceneObject();
    std::vector<engine::Ref<engine::Collider>> found;
    // The colliders are copied into Refs before any damage is dealt, because a hit can destroy
    // objects that come later in the list.
    for (engine::Collider* collider : engine::Physics::OverlapSphere(center, range, layerMask)) found.emplace_back(collider);
    for (const auto& entry : found) {
        engine::Collider* collider = entry.get();
        if (collider == nullptr || collider->attachedRigidbody() == nullptr) continue;
        // The object struck directly has already taken the full damage, so it gets neither blast
        // damage nor push. If that hit destroyed it, hitObject is null and excludes nothing.
        if (collider->sceneObject() == hitObject) continue;
        engine::Ref<DamageHandler> handler(collider->sceneObject()->GetComponent<DamageHandler>());
        if (!handler) continue;
        engine::Vector3 direction = (collider->sceneObject()->transform()->position() - center).Normalized();
        // explosiveDamage is a share of Damage: 0.2 with a Damage of 50 deals 10. Teams are not
        // compared here, unlike in OnCollision.
        handler->OnExplosiveDamage(Owner.get(), explosiveDamage * Damage, direction);
        // The hit may have destroyed or deactivated what it landed on.
        collider = entry.get();
        if (!handler || collider == nullptr || !handler->sceneObject()->activeInHierarchy()) continue;
        if (engine::Rigidbody* body = collider->attachedRigidbody())
            body->AddExplosionForce(force, center + forceCenterOffset, range);
    }
}

void Damager_Bullet::ReturnToPool() {
    if (PoolManager* pools = PoolManager::Instance()) {
        pools->BackToPool(this);
        return;
    }
    engine::Debug::LogError("Damager_Bullet: no pool manager to return " + sceneObject()->name() + " to", this);
    // Without a manager the bullet is at least switched off, so it does not stay in the scene as a
    // live object.
    Deactivate();
}

void Damager_Bullet::Deactivate() { sceneObject()->SetActive(false); }

void Damager_Bullet::Describe(engine::TypeBuilder<Damager_Bullet>& t) {
    using engine::FieldAccess;
    // Owner, Damage and Team come in through the Damager base. The fields below are public in C++
    // but are described with private access.
    t.Base<Damager>()
        .Implements<IPoolableObject>()
        .Field<&Damager_Bullet::poolName>("poolName", FieldAccess::Private)
        .Field<&Damager_Bullet::particle>("particle", FieldAccess::Private)
        .Field<&Damager_Bullet::isExplosive>("isExplosive", FieldAccess::Private)
        .Field<&Damager_Bullet::range>("range", FieldAccess::Private)
        .Field<&Damager_Bullet::force>("force", FieldAccess::Private)
        .Field<&Damager_Bullet::explosiveDamage>("explosiveDamage", FieldAccess::Private)
        .Field<&Damager_Bullet::forceCenterOffset>("forceCenterOffset", FieldAccess::Private);
}

} // namespace velmor
