#pragma once
// What a condition field needs of a condition: the begin, evaluate and end
// cycle its owner runs. The condition components and assets of the state
// layer implement it.

#include "framework/foundation/base/main_behaviour_interface.h"

namespace kestrun {

class ICondition {
public:
    virtual ~ICondition() = default;
    virtual void Begin(IMainBehaviour* main) = 0;
    virtual bool Evaluate() = 0;
    virtual void End() = 0;
};

} // namespace kestrun
