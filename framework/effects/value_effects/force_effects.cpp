#include "framework/effects/value_effects/force_effects.h"

namespace kestrun {

namespace {

template <class Effect>
bool ResolveForces(Effect& e) {
    e._isInvulnerable.Get(&e);
    if (e._isInvulnerable.Variable && e._isInvulnerable.Variable->Value()) return false;
    e._rigidbody.Get(&e);
    e._force.Get(&e);
    e._radius.Get(&e);
    e._upwardsModifier.Get(&e);
    return true;
}

template <class Effect>
void Explode(Effect& e, engine::Vector3 centre) {
    engine::Rigidbody* body = e._rigidbody.Value().get();
    if (body == nullptr) return;
    body->AddExplosionForce(e._magnitude * e._force.Value(), centre, e._radius.Value(), e._upwardsModifier.Value(),
                            e._forceMode);
}

template <class Self>
void DescribeForces(engine::TypeBuilder<Self>& t) {
    t.template Field<&Self::_magnitude>("_magnitude")
        .template Field<&Self::_rigidbody>("_rigidbody")
        .template Field<&Self::_radius>("_radius")
        .template Field<&Self::_upwardsModifier>("_upwardsModifier")
        .template Field<&Self::_force>("_force")
        .template Field<&Self::_isInvulnerable>("_isInvulnerable")
        .template Field<&Self::_forceMode>("_forceMode");
}

} // namespace

void ExplosionForceEffectState::OnBlackboardOwnerEnter() {
    EffectState::OnBlackboardOwnerEnter();
    if (!ResolveForces(*this)) return;
    _explosionPoint.Get(this);
    const engine::Transform* point = _explosionPoint.Value().get();
    if (point == nullptr) return;
    Explode(*this, point->position());
}

void ExplosionForceEffectState::Describe(engine::TypeBuilder<ExplosionForceEffectState>& t) {
    t.Base<EffectState>();
    DescribeForces(t);
    t.Field<&ExplosionForceEffectState::_explosionPoint>("_explosionPoint");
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
    _explosionPoint.Get(this);
    engine::Rigidbody* body = _rigidbody.Value().get();
    const engine::Transform* point = _explosionPoint.Value().get();
    if (body == nullptr || point == nullptr) return;
    engine::Vector3 direction = (body->position() - point->position()).Normalized();
    direction.y *= _upwardsModifier.Value();
    body->AddForce(direction * _force.Value(), _forceMode);
}

void DirectionalActorBasedForceEffectState::Describe(engine::TypeBuilder<DirectionalActorBasedForceEffectState>& t) {
    t.Base<PositionalEffectState>();
    DescribeForces(t);
    t.Field<&DirectionalActorBasedForceEffectState::_explosionPoint>("_explosionPoint");
}

} // namespace kestrun
