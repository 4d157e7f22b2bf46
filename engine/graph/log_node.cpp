#include "engine/graph/log_node.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_owner.h"

namespace engine {

void LogNode::RegisterPorts() {
    AddFlowInput<&LogNode::In>("In");
    text_ = AddValueInput<std::string>("Text");
    out_ = AddFlowOutput("Out");
}

void LogNode::In(Flow& flow) {
    Debug::Log(text_.Value(), graph() != nullptr ? graph()->owner() : nullptr);
    out_.Call(flow);
}

} // namespace engine
