#pragma once
// What a variable knows of the blackboard that created it: only that it
// exists. A variable keeps the reference for its owners and never calls it;
// lookups, creation and replacement belong to the blackboards themselves.

namespace kestrun {

class IVariableBlackboard {
public:
    virtual ~IVariableBlackboard() = default;
};

} // namespace kestrun
