/*
 * Starts and stops an actor on behalf of something else. ActorActionInvoker turns action keys into
 * calls on a fixed actor, while ActorActivatorState finds its actor through a blackboard variable
 * and ties it to the enter and exit of the state.
 */
#include "framework/actors/core/actor_drivers.h"

#include "engine/core/debug.h"
#include "framework/actors/core/actor.h"
#include "framework/actors/core/actor_keys.h"

namespace kestrun {

void ActorActionInvoker::Invoke(ActionKey<>* key) {
    kestrun::Actor* actor = _actor.get();
    if (actor == nullptr || key == nullptr) return;
    // The first match wins, in the order initialize, stop, begin. If one key fills both the stop
    // and the begin slot, it stops the actor and never begins it. An unset slot cannot match,
    // since a null key has already returned.
    if (key == _initializeKey.get()) {
        actor->InitializeIfNot();
    } else if (key == _stopKey.get()) {
        actor->Stop();
    } else if (key == _beginKey.get()) {
        if (actor->CanDebug()) engine::Debug::Log("Beginning by key", actor);
        actor->Begin();
    }
}

void ActorActionInvoker::Configure(kestrun::Actor* actor, ActionKey<>* initializeKey, ActionKey<>* beginKey,
                                   ActionKey<>* stopKey) {
    _actor = actor;
    _initializeKey = initializeKey;
    _beginKey = beginKey;
    _stopKey = stopKey;
}

void ActorActionInvoker::Describe(engine::TypeBuilder<ActorActionInvoker>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&ActorActionInvoker::_actor>("_actor", FieldAccess::Private)
        .Field<&ActorActionInvoker::_initializeKey>("_initializeKey", FieldAccess::Private)
        .Field<&ActorActionInvoker::_beginKey>("_beginKey", FieldAccess::Private)
        .Field<&ActorActionInvoker::_stopKey>("_stopKey", FieldAccess::Private);
}

void ActorActivatorState::SetActorKey(ActorCVK* key) { _actorCVK = key; }

// The state keeps the variable and not the actor, so each call reads what the variable holds at
// that moment. The result is null when the variable is missing or its value is no IActor.
IActor* ActorActivatorState::HeldActor() const {
    return _actor == nullptr ? nullptr : dynamic_cast<IActor*>(_actor->Value().get());
}

void ActorActivatorState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    const ActorCVK* key = _actorCVK.get();
    // Resolved anew on each enter, and exit reuses this variable without another lookup.
    _actor = key == nullptr ? nullptr : key->Get(VariableBlackboard());
    if (IActor* actor = HeldActor()) actor->Begin();
}

void ActorActivatorState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (IActor* actor = HeldActor()) actor->Stop();
}

void ActorActivatorState::Describe(engine::TypeBuilder<ActorActivatorState>& t) {
    t.Base<MonoStateComponent>().Field<&ActorActivatorState::_actorCVK>("_actorCVK", engine::FieldAccess::Private);
}

} // namespace kestrun
