#pragma once
// Effects that change a participant's float: damage and healing scaled by
// attribute, item and ability values, a plain instant change, and an
// addition held while the effect lingers.
//
//   damage->SetSource(attacker);
//   damage->SetTarget(victim);
//   damage->CheckoutInstant(attacker);   // health -= attribute * item * magnitude
//
// The damage writes through the variable's delegated set under a tag made
// of the effect's instance id and its type key, then announces the hit on
// the target's positional event registry under the same tag: listeners of
// the tagged change hear it before the event. A refused change announces
// nothing.

#include "framework/actors/states/effect_states.h"
#include "framework/actors/states/general_float_operation.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/fields/switch_fields/effect_relation_variable_field.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/positional_event_registry.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class InstantItemAttributeAbilityFloatEffectState : public PositionalEffectState {
public:
    engine::Ref<GenericKey> effectType_;
    VarField<floatCVK> abilityMagnitude_;
    EffectRelationVariableField<PositionalEventRegistryCVK> positionalEventRegistry_;
    EffectRelationVariableField<floatCVK> modifiedFloat_;
    EffectRelationVariableField<floatCVK> attributeValue_;
    ExactRelationStackDefinitionSetup attributeStack_;
    EffectRelationVariableField<floatCVK> itemValue_;
    ExactRelationStackDefinitionSetup itemStack_;
    EffectRelationVariableField<boolCVK> isInvulnerable_;
    EffectRelationVariableField<boolCVK> isDead_;
    FloatOperationType Type = FloatOperationType::Add;

    // The tag of this effect's changes and events.
    std::string EventTag() const;

    static void Describe(engine::TypeBuilder<InstantItemAttributeAbilityFloatEffectState>& t);

protected:
    void OnBlackboardOwnerEnter() override;
};

class InstantFloatEffectState : public EffectState {
public:
    float magnitude_ = 1.0f;
    bool isPerSecond_ = false;
    EffectRelationVariableField<floatCVK> modifiedFloat_;
    EffectRelationVariableField<floatCVK> modifierFloat_;
    EffectRelationVariableField<boolCVK> isInvulnerable_;
    FloatOperationType Type = FloatOperationType::Add;

    static void Describe(engine::TypeBuilder<InstantFloatEffectState>& t);

protected:
    void OnBlackboardOwnerEnter() override;
};

// Adds its modifier at enter and takes it away at exit; finishes after its
// duration or at any change of its ending bool.
class LingeringFloatAdditionEffect : public EffectState {
public:
    float maxDuration_ = 5.0f;
    EffectRelationVariableField<floatCVK> modified_;
    EffectRelationVariableField<floatCVK> modifier_;
    EffectRelationVariableField<boolCVK> endingTriggerBool_;

    float Elapsed() const { return elapsed_; }
    void OnUpdate();
    void OnEndingTriggerBoolChanged(bool value);

    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<LingeringFloatAdditionEffect>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void Release();

    float elapsed_ = 0.0f;
    UpdateHook update_;
    std::weak_ptr<IVariable<bool>> endingWatched_;
};

} // namespace kestrun
