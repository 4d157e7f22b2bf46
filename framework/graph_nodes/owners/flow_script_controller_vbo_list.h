#pragma once
// The overrider that puts flow-graph owners into a blackboard under their
// keys (FlowScriptControllerCVK, made with the UI panel keys):
//
//   {"type": "FlowScriptControllerVBOList",
//    "fields": {"_variables": [{"Key": "keys/LevelFlow.asset.json", "Value": 3}]}}
//
// Each entry writes by set-or-create with a new variable holding the owner,
// so a present key takes the owner and an absent one is added; of two
// entries with one key the second stays.

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/graph_owner.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/ui_panels/groups/ui_panel_keys.h"

namespace kestrun {

class FlowScriptControllerVBOList : public VariableBlackboardOverrider {
public:
    struct Info {
        engine::Ref<FlowScriptControllerCVK> Key;
        engine::Ref<engine::GraphOwner> Value;
        static void Describe(engine::TypeBuilder<Info>& t);
    };

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    std::vector<Info>& Variables() { return variables_; }

    static void Describe(engine::TypeBuilder<FlowScriptControllerVBOList>& t);

private:
    std::vector<Info> variables_;
};

} // namespace kestrun
