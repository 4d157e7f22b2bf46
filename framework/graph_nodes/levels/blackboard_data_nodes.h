#pragma once
// Read or write the save files of global blackboards from a flow:
//
//   {"id": "save", "class": "WriteGlobalBlackboardDataNode",
//    "fields": {"BlackboardKeys": ["flow/boards/Main"]}}
//
// Each key in list order, then "Out"; the write then logs "Written game
// data". Keys that are not registered or do not persist are the save
// files' business (a notice, or nothing); the next key still runs.

#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/graph_nodes/base/in_out_flow_node.h"

namespace kestrun {

class ReadGlobalBlackboardDataNode : public InOutFlowNode {
public:
    // "READ Global Blackboards", then "\n[" + id + "]" per assigned key.
    std::string Title() const override;
    void In(engine::Flow& flow) override;

    std::vector<engine::Ref<BlackboardKey>> BlackboardKeys;
    static void Describe(engine::TypeBuilder<ReadGlobalBlackboardDataNode>& t) {
        t.Base<InOutFlowNode>().Field<&ReadGlobalBlackboardDataNode::BlackboardKeys>("BlackboardKeys");
    }
};

class WriteGlobalBlackboardDataNode : public InOutFlowNode {
public:
    std::string Title() const override;
    void In(engine::Flow& flow) override;

    std::vector<engine::Ref<BlackboardKey>> BlackboardKeys;
    static void Describe(engine::TypeBuilder<WriteGlobalBlackboardDataNode>& t) {
        t.Base<InOutFlowNode>().Field<&WriteGlobalBlackboardDataNode::BlackboardKeys>("BlackboardKeys");
    }
};

} // namespace kestrun
