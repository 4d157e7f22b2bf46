/*
 * Registers "Out" and "In"; RunIn hands the flow to the derived In.
 */
#include "framework/graph_nodes/base/in_out_flow_node.h"

namespace kestrun {

void InOutFlowNode::RegisterPorts() {
    out_ = AddFlowOutput("Out");
    AddFlowInput<&InOutFlowNode::RunIn>("In");
}

} // namespace kestrun
