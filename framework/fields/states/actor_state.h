#pragma once
// The state interface of the whole system: actors run states, machines
// move between them, fields refer to them. It lives below the actor layer
// so that the state fields can hold a state; the state components, assets
// and plain states implement it in the actor layer.
//
//   state->CheckoutEnter(actor);   // enter with a main (or null)
//   state->CheckoutExit();
//
// A state reports finishing once per run through onStateFinish.

#include <string>

#include "framework/foundation/events/action.h"
#include "framework/foundation/base/i_castable_interface.h"
#include "framework/foundation/base/main_behaviour_interface.h"

namespace kestrun {

class IScriptableObjectPool;
class ISceneObjectPoolKeeper;

class IActorState : public ICastableInterface {
public:
    using StateAction = Action<IActorState*>;

    virtual const std::string& name() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsFinished() const = 0;
    virtual bool IsPoolableScriptableObject() const = 0;
    virtual void CheckoutEnter(IMainBehaviour* main) = 0;
    virtual void CheckoutExit() = 0;
    virtual void CheckoutInstant(IMainBehaviour* main) = 0;
    virtual IActorState* RealReference() = 0;
    virtual void SubscribeOnStateFinish(StateAction action) = 0;
    virtual void UnsubscribeOnStateFinish(const StateAction& action) = 0;
    // The instance one user runs: the state itself, or a pooled copy.
    virtual IActorState* GetPluggableInstance(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool) = 0;
    // Passes a (new) main down while running.
    virtual void UpdateDataRecursively(IMainBehaviour* main) = 0;
    // Gives back an instance that GetPluggableInstance took from a pool.
    virtual void HandleIfPluggableInstance() = 0;
};

// A state found by its state key (the scene state components).
class IStateKeyed {
public:
    virtual ~IStateKeyed() = default;
    virtual const std::string& StateKey() const = 0;
};

// A state that needs one initialisation with the data-asset pool before it
// is first entered.
class IInitializedSubState : public virtual IActorState {
public:
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(IScriptableObjectPool* pool) = 0;
};

// Initialises the state with the pool when it is a sub-state not yet
// initialised; otherwise nothing.
inline void TryInitializeIfInitializedSubState(IActorState* state, IScriptableObjectPool* pool) {
    auto* sub = dynamic_cast<IInitializedSubState*>(state);
    if (sub != nullptr && !sub->IsInitialized()) sub->Initialize(pool);
}

} // namespace kestrun
