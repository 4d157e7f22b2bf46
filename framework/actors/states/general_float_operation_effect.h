#pragma once
// The asset describing one float operation: what it does to a float
// variable (Type), for how long (Mode), and which actors' blackboards hold
// its variables. Applying it makes a GeneralFloatOperation from the pool
// and hands it to the target's operator component; applying it again from
// the same applier only reapplies the running operation.
//
//   effect->ApplyEffect(applier, floatOperator, applierActor, targetActor, {});
//   effect->StopEffect(applier, floatOperator);   // undoes with ClearOnRemove
//
// actorParams override the fallbacks by position: 0 the duration actor,
// 1 the modifier actor (also the aux variable's), 2 the modified actor,
// 3 the transfer actor. The asset is shared: each ApplyEffect overwrites
// its four resolved actors.

#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/states/general_float_operation.h"
#include "framework/fields/operators/float_variable_operator_component.h"
#include "framework/variables/key_families/scalar_keys_fwd.h"

namespace kestrun {

class GeneralFloatOperationEffect : public FloatOperationEffect {
public:
    void ApplyEffect(engine::SceneObject* applier, FloatVariableOperatorComponent* floatOperator,
                     IActor* fallbackApplierActor, IActor* fallbackAppliedActor,
                     const std::vector<IActor*>& actorParams) override;
    void StopEffect(const engine::SceneObject* applier, FloatVariableOperatorComponent* floatVariableOperator);

    bool isTransfer() const { return IsTransfer; }
    bool IsRequireAUX() const { return static_cast<int32_t>(Type) >= 5 && static_cast<int32_t>(Type) <= 8; }
    bool IsRequireDuration() const { return Mode == FloatOperationMode::Duration; }

    FloatOperationMode Mode = FloatOperationMode::Persistent;
    FloatOperationType Type = FloatOperationType::Set;
    bool IsTransfer = false;
    bool ReapplyResetsDuration = true;
    bool ClearOnRemove = true;
    engine::Ref<floatCVK> ModifierCVK;
    float DefaultModifier = 0.0f;
    engine::Ref<floatCVK> ModifiedCVK;
    engine::Ref<floatCVK> TransferModifiedCVK;
    engine::Ref<floatCVK> DurationCVK;
    float DefaultDuration = 0.0f;
    engine::Ref<floatCVK> AuxCVK;
    float DefaultAux = 0.0f;
    bool ShowDebug = false;
    engine::InterfaceRef<IActor> DurationActor;
    engine::InterfaceRef<IActor> ModifierActor;
    engine::InterfaceRef<IActor> ModifiedActor;
    engine::InterfaceRef<IActor> TransferActor;

    static void Describe(engine::TypeBuilder<GeneralFloatOperationEffect>& t);

private:
    void ResolveActors(IActor* fallbackApplierActor, IActor* fallbackAppliedActor,
                       const std::vector<IActor*>& actorParams);
    void Fill(GeneralFloatOperation& operation, engine::SceneObject* applier,
              GeneralFloatOperation::FloatVariablePtr modified);
    void LogApplying() const;
};

// The operation, its pool and the effect asset.
void RegisterFloatOperationTypes();

} // namespace kestrun
