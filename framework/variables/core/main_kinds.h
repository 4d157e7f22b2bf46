#pragma once
// The two kinds of main that keys tell apart when they read or write a
// value through a main. The actor layer implements them (Actor, Unit);
// keys need only this much of it. The bodies are neutral answers for
// doubles that implement only the blackboard.

#include "framework/foundation/base/main_behaviour_interface.h"
#include "framework/variables/core/variable_fwd.h"

namespace kestrun {

class GOPoolMember;

// A main without a blackboard: keys route its values to their unit hooks.
class IUnit : public virtual IMainBehaviour {
public:
    virtual GOPoolMember* PoolMember() const { return nullptr; }
};

// A main with a blackboard of its own.
class IActor : public virtual IMainBehaviour {
public:
    using ActorAction = Action<IActor*>;

    virtual IVariableBlackboard* VariableBlackboard() const = 0;
    virtual GOPoolMember* PoolMember() const { return nullptr; }
    virtual bool IsFinishing() const { return false; }
    virtual void Begin() {}
    virtual void Stop() {}
    virtual void Finish() {}
    virtual void SubscribeOnActorDestroyed(ActorAction action) { (void)action; }
    virtual void UnsubscribeOnActorDestroyed(const ActorAction& action) { (void)action; }
    virtual void SubscribeOnActorStopped(ActorAction action) { (void)action; }
    virtual void UnsubscribeOnActorStopped(const ActorAction& action) { (void)action; }
    virtual void SubscribeOnActorBegin(ActorAction action) { (void)action; }
    virtual void UnsubscribeOnActorBegin(const ActorAction& action) { (void)action; }
};

} // namespace kestrun
