/*
 * Builds a machine of four authored states whose transitions are guarded by the Decide methods,
 * and ties the conditions component to the machine's own enter and exit. Initialize fills the
 * slots and registers the transitions once, while OnInitializeWithData names idle as the starting
 * state. The enter and exit hooks open the conditions before the base class enters and close them
 * after it exits.
 */
#include "framework/effects/ai/mind_machine.h"

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

using Mind = AIQuestHostilityFearedFSM;

void Mind::ValidateOrGetStates() {
    StateMachineComponent::ValidateOrGetStates();
    // The returned states are dropped: the calls are made only for what State() does to each slot.
    for (StateField* slot : {&idle_, &quest_, &hostile_, &feared_}) (void)slot->State();
}

void Mind::Initialize(IScriptableObjectPool* pool) {
    // The guard keeps a repeated call from adding the four transitions a second time; the base
    // call below runs on every call.
    if (!IsInitialized()) {
        // Slots come first because the transitions below take their State() results.
        for (StateField* slot : {&idle_, &quest_, &hostile_, &feared_}) slot->InitializeIfNeedsInitialize(pool);
        RunnableASM& machine = Runnable();
        // A null source stands for any state. The order of these four calls is the priority: if
        // DecideHostile and DecideQuest are both true, hostile wins because it is added earlier.
        machine.AddCallbackTransition(nullptr, idle_.State(), TransitionPredicate(this, &Mind::DecideIdle), {}, true);
        machine.AddCallbackTransition(nullptr, hostile_.State(), TransitionPredicate(this, &Mind::DecideHostile), {},
                                      true);
        machine.AddCallbackTransition(nullptr, feared_.State(), TransitionPredicate(this, &Mind::DecideFeared), {},
                                      true);
        machine.AddCallbackTransition(nullptr, quest_.State(), TransitionPredicate(this, &Mind::DecideQuest), {}, true);
    }
    StateMachineComponent::Initialize(pool);
}

void Mind::OnInitializeWithData(ActorStateMachineData* data) {
    data->Bindings.clear();
    data->InitialState = idle_.State();
}

void Mind::OnAnyMainEnter() {
    // The conditions get the blackboard before the base enter, so decisions asked from then on
    // have their variables. Without the component the base enter still runs.
    if (AIQuestHostilityFearedConditions* conditions = conditions_.get())
        conditions->OnEnter(VariableBlackboard());
    else
        engine::Debug::LogError(name() + ": no conditions component; the mind stays in idle", this);
    StateMachineComponent::OnAnyMainEnter();
}

void Mind::OnAnyMainExit() {
    // Reverse of the enter order: the machine leaves while its conditions are still entered.
    StateMachineComponent::OnAnyMainExit();
    if (AIQuestHostilityFearedConditions* conditions = conditions_.get()) conditions->OnExit();
}

void Mind::Describe(engine::TypeBuilder<Mind>& t) {
    using engine::FieldAccess;
    t.Base<StateMachineComponent>()
        .Field<&Mind::idle_>("_idle", FieldAccess::Private)
        .Field<&Mind::quest_>("_quest", FieldAccess::Private)
        .Field<&Mind::hostile_>("_hostile", FieldAccess::Private)
        .Field<&Mind::feared_>("_feared", FieldAccess::Private)
        .Field<&Mind::conditions_>("_conditions", FieldAccess::Private);
}

} // namespace kestrun
