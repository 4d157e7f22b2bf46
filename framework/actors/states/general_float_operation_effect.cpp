/*
 * Turns an effect asset's settings into a running float operation for one applier and one
 * operator. ApplyEffect works out which actor supplies each variable, then either reapplies the
 * operation already held for this applier or takes one from the pool, fills it and hands it to the
 * operator. StopEffect removes it again. The asset can serve several appliers, because each
 * operation gets its own copy of the settings and its own variable pointers.
 */
#include "framework/actors/states/general_float_operation_effect.h"

#include <string>
#include <utility>

#include "engine/core/objects/component.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

namespace {

// The key's variable in the actor's blackboard; none when the key is not
// set, there is no actor, or its blackboard lacks the variable.
GeneralFloatOperation::FloatVariablePtr VariableOf(const engine::Ref<floatCVK>& key, IActor* actor) {
    GeneralFloatOperation::FloatVariablePtr variable;
    // The null result lets optional variables fall back to their defaults in the operation, while
    // ApplyEffect gives up if the modified one is missing.
    if (!key || actor == nullptr) return nullptr;
    key->TryGet(actor->VariableBlackboard(), variable);
    return variable;
}

std::string ActorObjectName(IActor* actor) {
    // The cast gives null for a null actor and for an actor that is no component; both print as
    // "null".
    auto* component = dynamic_cast<engine::Component*>(actor);
    return component != nullptr && component->sceneObject() != nullptr ? component->sceneObject()->name()
                                                                        : std::string("null");
}

} // namespace

void GeneralFloatOperationEffect::ResolveActors(IActor* fallbackApplierActor, IActor* fallbackAppliedActor,
                                                const std::vector<IActor*>& actorParams) {
    // The order of the slots fixes the meaning of each position in actorParams: duration,
    // modifier, modified, transfer.
    engine::InterfaceRef<IActor>* slots[] = {&DurationActor, &ModifierActor, &ModifiedActor, &TransferActor};
    DurationActor = fallbackApplierActor;
    ModifierActor = fallbackApplierActor;
    ModifiedActor = fallbackAppliedActor;
    TransferActor = fallbackApplierActor;
    // Two parameters replace the duration and modifier actors and leave the other two on their
    // fallbacks. A null entry also replaces its fallback, and entries past the fourth are ignored.
    for (size_t i = 0; i < actorParams.size() && i < 4; ++i) *slots[i] = actorParams[i];
}

void GeneralFloatOperationEffect::ApplyEffect(engine::SceneObject* applier,
                                              FloatVariableOperatorComponent* floatOperator,
                                              IActor* fallbackApplierActor, IActor* fallbackAppliedActor,
                                              const std::vector<IActor*>& actorParams) {
    // Overwrites the actors of the previous apply. Operations already running are not affected,
    // since they hold the variables and not the actors.
    ResolveActors(fallbackApplierActor, fallbackAppliedActor, actorParams);
    if (floatOperator == nullptr) {
        engine::Debug::LogError("Float operation effect " + name() + " was applied without an operator", this);
        return;
    }
    // One operation exists per applier and effect on an operator, so applying again does not
    // stack. The running operation keeps its variables and settings, even if other actors were
    // passed this time.
    if (floatOperator->HasFloatOperation(applier, this)) {
        floatOperator->GetOperation(applier, this)->OnReapply();
        return;
    }
    GeneralFloatOperation::FloatVariablePtr modified = VariableOf(ModifiedCVK, ModifiedActor.get());
    // Checked before Retrieve, so no operation leaves the pool when there is nothing to modify.
    if (!modified) return;
    GeneralFloatOperationPool::OperationPtr operation = GeneralFloatOperationPool::Retrieve();
    // Must come before AddOperation: an instant operation does its whole work in CheckoutStart and
    // needs its variables by then.
    Fill(*operation, applier, std::move(modified));
    if (ShowDebug) LogApplying();
    floatOperator->AddOperation(applier, this, operation);
}

void GeneralFloatOperationEffect::Fill(GeneralFloatOperation& operation, engine::SceneObject* applier,
                                       GeneralFloatOperation::FloatVariablePtr modified) {
    // A transfer without an actor becomes a plain operation. If the actor is there but lacks the
    // variable, the flag stays true and Modify skips the transfer part.
    operation.IsTransfer = IsTransfer && TransferActor.get() != nullptr;
    operation.Mode = Mode;
    operation.Type = Type;
    operation.ReapplyResetsDuration = ReapplyResetsDuration;
    operation.ClearOnRemove = ClearOnRemove;
    operation.DurationVariable = VariableOf(DurationCVK, DurationActor.get());
    operation.ModifierVariable = VariableOf(ModifierCVK, ModifierActor.get());
    // The aux value comes from the modifier's actor; it has no actor slot of its own.
    operation.AuxVariable = VariableOf(AuxCVK, ModifierActor.get());
    operation.TransferModifiedVariable =
        operation.IsTransfer ? VariableOf(TransferModifiedCVK, TransferActor.get()) : nullptr;
    operation.DefaultDuration = DefaultDuration;
    operation.DefaultModifier = DefaultModifier;
    operation.DefaultAux = DefaultAux;
    operation.ModifiedVariable = std::move(modified);
    operation.Applier = applier;
    // Applier and effect are the pair the operation passes to its finish listeners, and the same
    // pair is used to look it up in the operator.
    operation.Effect = this;
}

void GeneralFloatOperationEffect::LogApplying() const {
    engine::Debug::Log("Applying effect, " + name() + ", Modified Actor = " + ActorObjectName(ModifiedActor.get()) +
                           ", Modified CVK = " + (ModifiedCVK ? ModifiedCVK->ToString() : std::string("null")),
                       this);
}

void GeneralFloatOperationEffect::StopEffect(const engine::SceneObject* applier,
                                             FloatVariableOperatorComponent* floatVariableOperator) {
    // Stopping an effect that this applier does not have running here does nothing.
    if (floatVariableOperator != nullptr && floatVariableOperator->HasFloatOperation(applier, this))
        floatVariableOperator->RemoveOperation(applier, this);
}

void GeneralFloatOperationEffect::Describe(engine::TypeBuilder<GeneralFloatOperationEffect>& t) {
    using E = GeneralFloatOperationEffect;
    // The four resolved actors are not listed, as each apply sets them anew.
    t.Base<FloatOperationEffect>()
        .Field<&E::Mode>("Mode")
        .Field<&E::Type>("Type")
        .Field<&E::IsTransfer>("IsTransfer")
        .Field<&E::ReapplyResetsDuration>("ReapplyResetsDuration")
        .Field<&E::ClearOnRemove>("ClearOnRemove")
        .Field<&E::ModifierCVK>("ModifierCVK")
        .Field<&E::DefaultModifier>("DefaultModifier")
        .Field<&E::ModifiedCVK>("ModifiedCVK")
        .Field<&E::TransferModifiedCVK>("TransferModifiedCVK")
        .Field<&E::DurationCVK>("DurationCVK")
        .Field<&E::DefaultDuration>("DefaultDuration")
        .Field<&E::AuxCVK>("AuxCVK")
        .Field<&E::DefaultAux>("DefaultAux")
        .Field<&E::ShowDebug>("ShowDebug");
}

void RegisterFloatOperationTypes() {
    // The numbers repeat the enum values in the header and must be changed together with them.
    // They do not follow the order of the arithmetic: Divide is 2 and Subtract is 4.
    engine::RegisterEnum<FloatOperationMode>({{"Persistent", 0}, {"Duration", 1}, {"Instant", 2}},
                                             "FloatOperationMode");
    engine::RegisterEnum<FloatOperationType>({{"Set", 0},
                                              {"Add", 1},
                                              {"Divide", 2},
                                              {"Multiply", 3},
                                              {"Subtract", 4},
                                              {"AuxDivideAdd", 5},
                                              {"AuxDivideSubtract", 6},
                                              {"AuxMultiplyAdd", 7},
                                              {"AuxMultiplySubtract", 8}},
                                             "FloatOperationType");
    engine::RegisterType<GeneralFloatOperationPool>();
    engine::RegisterType<GeneralFloatOperationEffect>();
}

} // namespace kestrun
