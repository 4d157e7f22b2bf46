#pragma once
// The base of plain states built in code (neither assets nor scene
// components). Running is set before OnEnter, so a Finish() inside OnEnter
// stays; exiting needs no enter and writes nothing.

#include <string>

#include "framework/actors/core/machines/actor_state_transition.h"
#include "framework/fields/states/actor_state.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/core/main_kinds.h"

namespace kestrun {

class IUpdateBehaviour;

class ZidazizActorState : public virtual IActorState {
public:
    // The name of the state's own class.
    const std::string& name() const override;
    bool IsRunning() const override { return isRunning_; }
    bool IsFinished() const override { return isFinished_; }
    bool IsPoolableScriptableObject() const override { return false; }
    void CheckoutEnter(IMainBehaviour* main) override;
    void CheckoutExit() override;
    void CheckoutInstant(IMainBehaviour* main) override;
    IActorState* RealReference() override { return this; }
    void SubscribeOnStateFinish(StateAction action) override { onStateFinish.Subscribe(std::move(action)); }
    void UnsubscribeOnStateFinish(const StateAction& action) override { onStateFinish.Unsubscribe(action); }
    IActorState* GetPluggableInstance(IScriptableObjectPool*, ISceneObjectPoolKeeper*) override { return this; }
    void UpdateDataRecursively(IMainBehaviour*) override {}
    void HandleIfPluggableInstance() override {}

    IMainBehaviour* Main() const { return mainBehaviour_; }
    IActor* Actor() const { return actor_; }
    // The main as per-frame provider; none when the main is none.
    IUpdateBehaviour* UpdateBehaviour() const;
    void Finish();

    MulticastAction<IActorState*> onStateFinish;

protected:
    virtual void OnEnter() {}
    virtual void OnExit() {}

private:
    bool isRunning_ = false;
    bool isFinished_ = false;
    IMainBehaviour* mainBehaviour_ = nullptr;
    IActor* actor_ = nullptr;
    mutable std::string name_;
};

// Calls code back on enter and exit.
class ZidazizCallbackState : public ZidazizActorState {
public:
    Action<> onEnter;
    Action<> onExit;

protected:
    void OnEnter() override {
        if (onEnter) onEnter();
    }
    void OnExit() override {
        if (onExit) onExit();
    }
};

// The base of plain transitions built in code.
class ZidazizTransition : public IActorStateTransition {
public:
    IActorStateTransition* RealReference() override { return this; }
    bool IsPooled() const override { return false; }
};

} // namespace kestrun
