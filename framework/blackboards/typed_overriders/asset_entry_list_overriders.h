#pragma once
// The data-asset form of the entry-list overriders, for asset blackboards:
// the same entries, written the same way while the asset blackboard applies
// its decoration overrides.

#include <vector>

#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/base_scriptable_variable_blackboard.h"
#include "framework/blackboards/typed_overriders/entry_list_overriders.h"
#include "framework/blackboards/overriders/so_variable_blackboard_overrider.h"

namespace kestrun {

class BoolSOVBOList : public SOVariableBlackboardOverrider {
public:
    using Info = NotedInfo<boolCVK>;

    std::vector<Info>& Entries() { return variables_; }

    void ApplyOverrides(BaseScriptableVariableBlackboard& blackboard) override { WriteEntries(blackboard, variables_); }

    static void Describe(engine::TypeBuilder<BoolSOVBOList>& t) {
        t.Base<SOVariableBlackboardOverrider>().Field<&BoolSOVBOList::variables_>("_variables",
                                                                                 engine::FieldAccess::Private);
    }

private:
    std::vector<Info> variables_;
};

} // namespace kestrun
