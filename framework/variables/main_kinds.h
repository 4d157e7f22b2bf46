#pragma once
// The two kinds of main that keys tell apart when they read or write a
// value through a main. The actor layer implements them; keys need only
// this much of it.

#include "framework/foundation/base/main_behaviour_interface.h"
#include "framework/variables/variable_fwd.h"

namespace kestrun {

// A main without a blackboard: keys route its values to their unit hooks.
class IUnit : public virtual IMainBehaviour {};

// A main with a blackboard of its own.
class IActor : public virtual IMainBehaviour {
public:
    virtual IVariableBlackboard* VariableBlackboard() const = 0;
};

} // namespace kestrun
