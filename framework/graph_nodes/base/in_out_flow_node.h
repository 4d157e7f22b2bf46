#pragma once
// The through node: "Out" then "In" as its first two ports; In does the
// node's work and passes the incoming flow on to "Out".
//
//   class LogNode : public InOutFlowNode {
//       void RegisterPorts() override { InOutFlowNode::RegisterPorts(); text_ = AddValueInput<std::string>("Text"); }
//       void In(engine::Flow& flow) override { Log(text_.Value()); out_.Call(flow); }
//   };
//
// One virtual handler, so every through node (the framework's and the
// game's own initialisation nodes) shares the same registration.

#include "engine/core/types/type_builder.h"
#include "engine/graph/flow_node.h"

namespace kestrun {

class InOutFlowNode : public engine::FlowNode {
public:
    void RegisterPorts() override;
    virtual void In(engine::Flow& flow) = 0;

    static void Describe(engine::TypeBuilder<InOutFlowNode>& t) { t.Base<engine::FlowNode>(); }

protected:
    engine::FlowOutput out_;

private:
    void RunIn(engine::Flow& flow) { In(flow); }
};

} // namespace kestrun
