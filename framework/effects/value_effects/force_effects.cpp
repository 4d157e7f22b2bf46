/*
 * Resolves an effect's fields against its participants on entry and turns them into one push on a
 * rigid body. The three effects share templates for reading the fields and for the explosion, and
 * differ in where the push comes from: a transform's position, the contact point, or the line from
 * a transform to the body. Nothing is pushed until the invulnerability check has passed.
 */
#include "framework/effects/value_effects/force_effects.h"

namespace kestrun {

namespace {

// Get has to run before the fields are read, so callers go no further on false. Invulnerability is
// tested first and leaves the other fields unresolved; with no such variable the participant
// counts as vulnerable.
template <class Effect>
bool ResolveForces(Effect& e) {
    e.isInvulnerable_.Get(&e);
    if (e.isInvulnerable_.Variable && e.isInvulnerable_.Variable->Value()) return false;
    e.rigidbody_.Get(&e);
    e.force_.Get(&e);
    e.radius_.Get(&e);
    e.upwardsModifier_.Get(&e);
    return true;
}

template <class Effect>
void Explode(Effect& e, engine::Vector3 centre) {
    // The strength is a product: magnitude 2 and force 300 give 600.
    engine::Rigidbody* body = e.rigidbody_.Value().get();
    if (body == nullptr) return;
    body->AddExplosionForce(e.magnitude_ * e.force_.Value(), centre, e.radius_.Value(), e.upwardsModifier_.Value(),
                            e.forceMode_);
}

template <class Self>
void DescribeForces(engine::TypeBuilder<Self>& t) {
    t.template Field<&Self::magnitude_>("_magnitude")
        .template Field<&Self::rigidbody_>("_rigidbody")
        .template Field<&Self::radius_>("_radius")
        .template Field<&Self::upwardsModifier_>("_upwardsModifier")
        .template Field<&Self::force_>("_force")
        .template Field<&Self::isInvulnerable_>("_isInvulnerable")
        .template Field<&Self::forceMode_>("_forceMode");
}

} // namespace

void ExplosionForceEffectState::OnBlackboardOwnerEnter() {
    EffectState::OnBlackboardOwnerEnter();
    if (!ResolveForces(*this)) return;
    explosionPoint_.Get(this);
    const engine::Transform* point = explosionPoint_.Value().get();
    if (point == nullptr) return;
    Explode(*this, point->position());
}

void ExplosionForceEffectState::Describe(engine::TypeBuilder<ExplosionForceEffectState>& t) {
    t.Base<EffectState>();
    DescribeForces(t);
    t.Field<&ExplosionForceEffectState::explosionPoint_>("_explosionPoint");
}

void PositionalExplosionForceEffectState::OnBlackboardOwnerEnter() {
    PositionalEffectState::OnBlackboardOwnerEnter();
    if (!ResolveForces(*this)) return;
    Explode(*this, Point());
}

void PositionalExplosionForceEffectState::Describe(engine::TypeBuilder<PositionalExplosionForceEffectState>& t) {
    t.Base<PositionalEffectState>();
    DescribeForces(t);
}

void DirectionalActorBasedForceEffectState::OnBlackboardOwnerEnter() {
    PositionalEffectState::OnBlackboardOwnerEnter();
    if (!ResolveForces(*this)) return;
    explosionPoint_.Get(this);
    engine::Rigidbody* body = rigidbody_.Value().get();
    const engine::Transform* point = explosionPoint_.Value().get();
    if (body == nullptr || point == nullptr) return;
    engine::Vector3 direction = (body->position() - point->position()).Normalized();
    // The direction is not normalised again after this, so the modifier also changes the strength:
    // (0.6, 0.8, 0) with modifier 0.5 becomes (0.6, 0.4, 0), and force 10 then pushes with (6, 4,
    // 0).
    direction.y *= upwardsModifier_.Value();
    body->AddForce(direction * force_.Value(), forceMode_);
}

void DirectionalActorBasedForceEffectState::Describe(engine::TypeBuilder<DirectionalActorBasedForceEffectState>& t) {
    t.Base<PositionalEffectState>();
    DescribeForces(t);
    t.Field<&DirectionalActorBasedForceEffectState::explosionPoint_>("_explosionPoint");
}

} // namespace kestrun
