/*
 * Drives an actor from outside in two ways. The invoker compares an incoming key with its three
 * configured keys and passes a match on to the actor as a direct call. The state looks up an actor
 * variable in its blackboard on entry, keeps that variable, and begins and stops the actor through
 * it.
 */
#include "framework/actors/core/mains/actor_drivers.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/lookups/actor_keys.h"

namespace kestrun {

void ActorActionInvoker::Invoke(ActionKey<>* key) {
    kestrun::Actor* actor = actor_.get();
    // The null test on the key matters: without it a null key would equal a key field left unset
    // and trigger its action.
    if (actor == nullptr || key == nullptr) return;
    // Keys match by identity, so two separate key objects never stand for each other.
    if (key == initializeKey_.get()) {
        actor->InitializeIfNot();
    } else if (key == stopKey_.get()) {
        actor->Stop();
    } else if (key == beginKey_.get()) {
        if (actor->CanDebug()) engine::Debug::Log("Beginning by key", actor);
        actor->Begin();
    }
}

void ActorActionInvoker::Configure(kestrun::Actor* actor, ActionKey<>* initializeKey, ActionKey<>* beginKey,
                                   ActionKey<>* stopKey) {
    actor_ = actor;
    initializeKey_ = initializeKey;
    beginKey_ = beginKey;
    stopKey_ = stopKey;
}

void ActorActionInvoker::Describe(engine::TypeBuilder<ActorActionInvoker>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&ActorActionInvoker::actor_>("_actor", FieldAccess::Private)
        .Field<&ActorActionInvoker::initializeKey_>("_initializeKey", FieldAccess::Private)
        .Field<&ActorActionInvoker::beginKey_>("_beginKey", FieldAccess::Private)
        .Field<&ActorActionInvoker::stopKey_>("_stopKey", FieldAccess::Private);
}

void ActorActivatorState::SetActorKey(ActorCVK* key) { actorCVK_ = key; }

IActor* ActorActivatorState::HeldActor() const {
    // The cast gives null for an empty value and for an object that is no IActor alike, so callers
    // need one test only.
    return actor_ == nullptr ? nullptr : dynamic_cast<IActor*>(actor_->Value().get());
}

void ActorActivatorState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    const ActorCVK* key = actorCVK_.get();
    // The lookup is repeated on every entry, so a key set in between takes effect at the next
    // entry.
    actor_ = key == nullptr ? nullptr : key->Get(VariableBlackboard());
    if (IActor* actor = HeldActor()) actor->Begin();
}

void ActorActivatorState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (IActor* actor = HeldActor()) actor->Stop();
}

void ActorActivatorState::Describe(engine::TypeBuilder<ActorActivatorState>& t) {
    t.Base<MonoStateComponent>().Field<&ActorActivatorState::actorCVK_>("_actorCVK", engine::FieldAccess::Private);
}

} // namespace kestrun
