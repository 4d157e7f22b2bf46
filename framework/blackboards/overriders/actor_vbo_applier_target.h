#pragma once
// What an ActorVBOApplier needs of its actor until the actor layer exists:
// whether it has initialised, the event it raises during initialisation
// once its blackboard is prepared (before its states and its initialize
// action), and its own blackboard. The actor component implements this
// next to IActor; VariableBlackboard() is the same member for both.

#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

class IInitializingActor {
public:
    virtual ~IInitializingActor() = default;

    // True once the actor's initialisation has finished.
    virtual bool IsInitialized() const = 0;
    // Raised once, after the actor prepared its blackboard and before its
    // running states initialise.
    virtual MulticastAction<>& onActorInitializedBlackboardBeforeInitializeAction() = 0;
    // The actor's own blackboard as authored, in whatever state; reading it
    // prepares nothing.
    virtual IVariableBlackboard* VariableBlackboard() const = 0;
};

} // namespace kestrun
