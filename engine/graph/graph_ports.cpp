#include "engine/graph/graph_ports.h"

#include "engine/graph/flow_node.h"
#include "engine/graph/node_fault.h"
#include "engine/graph/port_conversion.h"

namespace engine {

void ValueInputPort::Pull(void* out) const {
    if (source != nullptr) {
        if (source->type == type) {
            source->get(out);
            return;
        }
        std::shared_ptr<void> pulled = source->type->createShared();
        source->get(pulled.get());
        ConvertPortValue(*source->type, pulled.get(), *type, out);
        return;
    }
    if (constant != nullptr) type->assign(out, constant.get());
}

void FlowOutputPort::Connect(const FlowInputPort& input) {
    const Target target{input.call, input.self};
    if (first.call == nullptr) first = target;
    else more.push_back(target);
}

void ValueInputPort::PullRequired(void* out) const {
    if (source == nullptr && constant == nullptr)
        throw NodeFault("required input \"" + name + "\" of " + node->Title() + " is not assigned");
    Pull(out);
    if (IsNoneValue(*type, out)) throw NodeFault("required input \"" + name + "\" of " + node->Title() + " is none");
}

} // namespace engine
