/*
 * Fills a blackboard with the variables of an ability or of its executor, each under the key set
 * by Configure. The ability preset installs first and then reads every variable back by key,
 * because the blackboard's own object is the one that others see. Those read-back variables are
 * kept in installed_, which InstalledIn hands out for that blackboard.
 */
#include "framework/effects/abilities/ability_overriders.h"

#include "engine/core/objects/data_asset.h"
#include <memory>
#include <type_traits>
#include "framework/blackboards/core/base_variable_blackboard.h"

namespace kestrun {

namespace {

// The blackboard's own variable of key: what it holds may be a copy of the
// one the create field made.
template <class Field>
auto HeldVariable(const Field& field, IVariableBlackboard& blackboard) {
    // The value type is taken from the field's InitialValue, so one template serves the bool,
    // actor and event fields. A field without a key gives back null.
    std::shared_ptr<IVariable<std::remove_cvref_t<decltype(field.InitialValue)>>> held;
    if (field.Key) field.Key->TryGet(&blackboard, held);
    return held;
}

AbilityBaseVBO::EventVariable InstallOwnEvent(const AbilityBaseVBO::EventField& field,
                                              BaseVariableBlackboard& blackboard) {
    // When the install returns null, the event is left as it is, even if the variable found under
    // the key holds none.
    const bool installed = field.InstallVariableTo(blackboard, false, {}) != nullptr;
    AbilityBaseVBO::EventVariable held = HeldVariable(field, blackboard);
    // The new event is written to the held variable rather than to the returned one, which may not
    // be the object in the blackboard. An event chosen by the author is not null and so stays in
    // place, shared by all blackboards that get it.
    if (installed && held && held->Value().get() == nullptr)
        held->SetValue(engine::DataAsset::Create<ActorEventSignalContainer>());
    return held;
}

} // namespace

void AbilityBaseVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    isAbilityFinished_.InstallVariableTo(blackboard, false, false);
    executingActor_.InstallVariableTo(blackboard, false, {});
    // There is one record per preset object: applying it to a second blackboard overwrites the
    // first, and InstalledIn then returns null for the first. A caller must therefore be ready to
    // look the variables up by key.
    installed_.blackboard = &blackboard;
    installed_.isAbilityFinished = HeldVariable(isAbilityFinished_, blackboard);
    installed_.executingActor = HeldVariable(executingActor_, blackboard);
    installed_.onCanQueueNextAbility = InstallOwnEvent(onCanQueueNextAbility_, blackboard);
    installed_.onCanTransitionNextAbility = InstallOwnEvent(onCanTransitionNextAbility_, blackboard);
}

// Sets keys and nothing else, so it has to run before ApplyOverrides; a blackboard filled earlier
// keeps its variables under the old keys.
void AbilityBaseVBO::Configure(boolCVK* isAbilityFinished, ActorCVK* executingActor, ActorEventCVK* onCanQueue,
                               ActorEventCVK* onCanTransition) {
    isAbilityFinished_.Key = isAbilityFinished;
    executingActor_.Key = executingActor;
    onCanQueueNextAbility_.Key = onCanQueue;
    onCanTransitionNextAbility_.Key = onCanTransition;
}

void AbilityBaseVBO::Describe(engine::TypeBuilder<AbilityBaseVBO>& t) {
    using engine::FieldAccess;
    // installed_ is left out of the described fields, as ApplyOverrides fills it at run time.
    t.Base<VariableBlackboardOverrider>()
        .Field<&AbilityBaseVBO::isAbilityFinished_>("_isAbilityFinished", FieldAccess::Private)
        .Field<&AbilityBaseVBO::executingActor_>("_executingActor", FieldAccess::Private)
        .Field<&AbilityBaseVBO::onCanQueueNextAbility_>("_onCanQueueNextAbility", FieldAccess::Private)
        .Field<&AbilityBaseVBO::onCanTransitionNextAbility_>("_onCanTransitionNextAbility", FieldAccess::Private);
}

// Starts the owner idle: all three flags false and the index at 0. No record is kept here, unlike
// in AbilityBaseVBO.
void AbilityExecutorVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    canReceiveNextAbilityInput_.InstallVariableTo(blackboard, false, false);
    isExecutingAbility_.InstallVariableTo(blackboard, false, false);
    currentAbilityIndex_.InstallVariableTo(blackboard, false, 0);
    doNextAbilityTrigger_.InstallVariableTo(blackboard, false, false);
}

// Three of the four parameters have the same type, so swapped flag keys would still compile; check
// the order at each call.
void AbilityExecutorVBO::Configure(boolCVK* canReceiveNextInput, boolCVK* isExecuting, intCVK* currentIndex,
                                   boolCVK* doNextTrigger) {
    canReceiveNextAbilityInput_.Key = canReceiveNextInput;
    isExecutingAbility_.Key = isExecuting;
    currentAbilityIndex_.Key = currentIndex;
    doNextAbilityTrigger_.Key = doNextTrigger;
}

void AbilityExecutorVBO::Describe(engine::TypeBuilder<AbilityExecutorVBO>& t) {
    using engine::FieldAccess;
    t.Base<VariableBlackboardOverrider>()
        .Field<&AbilityExecutorVBO::canReceiveNextAbilityInput_>("_canReceiveNextAbilityInput", FieldAccess::Private)
        .Field<&AbilityExecutorVBO::isExecutingAbility_>("_isExecutingAbility", FieldAccess::Private)
        .Field<&AbilityExecutorVBO::currentAbilityIndex_>("_currentAbilityIndex", FieldAccess::Private)
        .Field<&AbilityExecutorVBO::doNextAbilityTrigger_>("_doNextAbilityTrigger", FieldAccess::Private);
}

} // namespace kestrun
