#pragma once
// An overrider made of other overriders: each listed one, in list order,
// writes into the same blackboard. Unset entries are skipped; a list that
// leads back to itself is cut with an error.

#include <vector>

#include "engine/core/objects/object.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"

namespace kestrun {

class VBOList : public VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;

    std::vector<engine::Ref<VariableBlackboardOverrider>>& Overriders() { return overriders_; }

    static void Describe(engine::TypeBuilder<VBOList>& t) {
        t.Base<VariableBlackboardOverrider>().Field<&VBOList::overriders_>("Overriders");
    }

private:
    std::vector<engine::Ref<VariableBlackboardOverrider>> overriders_;
    bool isApplying_ = false;
};

} // namespace kestrun
