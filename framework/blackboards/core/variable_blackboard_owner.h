#pragma once
// Anything that owns a blackboard: mains and actors.

#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

class IVariableBlackboardOwner {
public:
    virtual ~IVariableBlackboardOwner() = default;

    // The blackboard as it is; reading it prepares nothing.
    virtual IVariableBlackboard* VariableBlackboard() const = 0;
    virtual void PrepareBlackboardIfNot() = 0;
};

} // namespace kestrun
