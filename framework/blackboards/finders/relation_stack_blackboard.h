#pragma once
// What the relative finder needs of a relation stack: the blackboard of the
// related actor it leads to, or null when a link is missing. The relation
// stacks of the fields layer implement it.

#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

class IRelationStackBlackboard {
public:
    virtual ~IRelationStackBlackboard() = default;

    virtual IVariableBlackboard* GetBlackboard() = 0;
};

} // namespace kestrun
