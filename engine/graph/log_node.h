#pragma once
// "Log": "In", then the value of "Text" logged at information level (the
// graph owner as its context), then "Out". How a graph says what it did.
//
//   {"id": "say", "class": "Log", "constants": {"Text": "door opened"}}

#include <string>

#include "engine/graph/flow_node.h"

namespace engine {

class LogNode : public FlowNode {
public:
    std::string Title() const override { return "Log"; }
    void RegisterPorts() override;
    static void Describe(TypeBuilder<LogNode>& t) { t.Base<FlowNode>(); }

private:
    void In(Flow& flow);
    ValueInput<std::string> text_;
    FlowOutput out_;
};

} // namespace engine
