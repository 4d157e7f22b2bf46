#pragma once
// Effects that push a participant's rigid body: an explosion from a
// transform or from the contact point, and a push away from a transform.
//
//   blast->_rigidbody.Key = bodyKey;       // in the target's blackboard
//   blast->CheckoutInstant(bomb);          // AddExplosionForce on the body
//
// The bodies are the physics layer's; an invulnerable participant or a
// missing body leaves everything as it is.

#include "engine/physics/rigidbody.h"
#include "framework/actors/states/effect_states.h"
#include "framework/fields/switch_fields/effect_relation_variable_field.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

// The fields the three pushes share, declared in each class so that
// content names them on the effect itself.
#define KESTRUN_FORCE_EFFECT_FIELDS                                    \
    float magnitude_ = 1.0f;                                           \
    EffectRelationVariableField<RigidbodyCVK> rigidbody_;              \
    EffectRelationVariableField<floatCVK> radius_;                     \
    EffectRelationVariableField<floatCVK> upwardsModifier_;            \
    EffectRelationVariableField<floatCVK> force_;                      \
    EffectRelationVariableField<boolCVK> isInvulnerable_;              \
    engine::ForceMode forceMode_ = engine::ForceMode::Impulse;

class ExplosionForceEffectState : public EffectState {
public:
    KESTRUN_FORCE_EFFECT_FIELDS
    EffectRelationVariableField<TransformCVK> explosionPoint_;

    static void Describe(engine::TypeBuilder<ExplosionForceEffectState>& t);

protected:
    void OnBlackboardOwnerEnter() override;
};

class PositionalExplosionForceEffectState : public PositionalEffectState {
public:
    KESTRUN_FORCE_EFFECT_FIELDS

    static void Describe(engine::TypeBuilder<PositionalExplosionForceEffectState>& t);

protected:
    void OnBlackboardOwnerEnter() override;
};

// Pushes the body away from the explosion point, the vertical part of the
// direction scaled by the upwards modifier. Its radius is not used.
class DirectionalActorBasedForceEffectState : public PositionalEffectState {
public:
    KESTRUN_FORCE_EFFECT_FIELDS
    EffectRelationVariableField<TransformCVK> explosionPoint_;

    static void Describe(engine::TypeBuilder<DirectionalActorBasedForceEffectState>& t);

protected:
    void OnBlackboardOwnerEnter() override;
};

#undef KESTRUN_FORCE_EFFECT_FIELDS

} // namespace kestrun
