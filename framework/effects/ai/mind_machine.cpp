#include "framework/effects/ai/mind_machine.h"

#include "engine/core/debug.h"

namespace kestrun {

using Mind = AIQuestHostilityFearedFSM;

void Mind::ValidateOrGetStates() {
    StateMachineComponent::ValidateOrGetStates();
    for (StateField* slot : {&_idle, &_quest, &_hostile, &_feared}) (void)slot->State();
}

void Mind::Initialize(IScriptableObjectPool* pool) {
    if (!IsInitialized()) {
        for (StateField* slot : {&_idle, &_quest, &_hostile, &_feared}) slot->InitializeIfNeedsInitialize(pool);
        RunnableASM& machine = Runnable();
        machine.AddCallbackTransition(nullptr, _idle.State(), TransitionPredicate(this, &Mind::DecideIdle), {}, true);
        machine.AddCallbackTransition(nullptr, _hostile.State(), TransitionPredicate(this, &Mind::DecideHostile), {},
                                      true);
        machine.AddCallbackTransition(nullptr, _feared.State(), TransitionPredicate(this, &Mind::DecideFeared), {},
                                      true);
        machine.AddCallbackTransition(nullptr, _quest.State(), TransitionPredicate(this, &Mind::DecideQuest), {}, true);
    }
    StateMachineComponent::Initialize(pool);
}

void Mind::OnInitializeWithData(ActorStateMachineData* data) {
    data->Bindings.clear();
    data->InitialState = _idle.State();
}

void Mind::OnAnyMainEnter() {
    if (AIQuestHostilityFearedConditions* conditions = _conditions.get())
        conditions->OnEnter(VariableBlackboard());
    else
        engine::Debug::LogError(name() + ": no conditions component; the mind stays in idle", this);
    StateMachineComponent::OnAnyMainEnter();
}

void Mind::OnAnyMainExit() {
    StateMachineComponent::OnAnyMainExit();
    if (AIQuestHostilityFearedConditions* conditions = _conditions.get()) conditions->OnExit();
}

void Mind::Describe(engine::TypeBuilder<Mind>& t) {
    using engine::FieldAccess;
    t.Base<StateMachineComponent>()
        .Field<&Mind::_idle>("_idle", FieldAccess::Private)
        .Field<&Mind::_quest>("_quest", FieldAccess::Private)
        .Field<&Mind::_hostile>("_hostile", FieldAccess::Private)
        .Field<&Mind::_feared>("_feared", FieldAccess::Private)
        .Field<&Mind::_conditions>("_conditions", FieldAccess::Private);
}

} // namespace kestrun
