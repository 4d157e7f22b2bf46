#pragma once
// Small drivers of an actor: a component that initialises, begins and stops
// it by action keys, and a state that begins the actor held in a variable
// of its blackboard while it is entered.

#include <memory>

#include "engine/core/objects/component.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/blackboards/core/actor_variable.h"
#include "framework/foundation/events/action_key.h"

namespace kestrun {

class Actor;
class ActorCVK;

class ActorActionInvoker : public engine::Component, public IActionKeyInvokable<> {
public:
    // Initialize key, then stop key, then begin key: a key that is both
    // the initialise and the begin key only initialises.
    void Invoke(ActionKey<>* key) override;
    void Configure(kestrun::Actor* actor, ActionKey<>* initializeKey, ActionKey<>* beginKey, ActionKey<>* stopKey);

    static void Describe(engine::TypeBuilder<ActorActionInvoker>& t);

private:
    engine::Ref<kestrun::Actor> actor_;
    engine::Ref<ActionKey<>> initializeKey_;
    engine::Ref<ActionKey<>> beginKey_;
    engine::Ref<ActionKey<>> stopKey_;
};

class ActorActivatorState : public MonoStateComponent {
public:
    void SetActorKey(ActorCVK* key);
    static void Describe(engine::TypeBuilder<ActorActivatorState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    IActor* HeldActor() const;

    engine::Ref<ActorCVK> actorCVK_;
    std::shared_ptr<IVariable<ActorValue>> actor_;
};

} // namespace kestrun
