#pragma once
// A component that writes authored initial values into a code-built
// blackboard while it applies its overrides. The blackboard calls only
// ApplyOverrides, on every overrider of its overrider location in component
// order.

#include "engine/core/component.h"

namespace kestrun {

class BaseVariableBlackboard;

class VariableBlackboardOverrider : public engine::Component {
public:
    virtual void ApplyOverrides(BaseVariableBlackboard& blackboard) = 0;

    static void Describe(engine::TypeBuilder<VariableBlackboardOverrider>& t) { t.Base<engine::Component>(); }
};

} // namespace kestrun
