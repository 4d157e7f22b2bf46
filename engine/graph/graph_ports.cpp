/*
 * Moves values and control between nodes. Values are pulled: an input has its connected output
 * write the result, converting where the types differ, or else copies its constant. Flow is
 * pushed: an output calls straight into its target. Both directions are guarded against endless
 * loops, which end in a NodeFault.
 */
#include "engine/graph/graph_ports.h"

#include <string>

#include "engine/graph/flow_node.h"
#include "engine/graph/node_fault.h"
#include "engine/graph/port_conversion.h"

namespace engine {

namespace {

// Out of line, so that the hot path keeps no frame of its own and stays a tail call.
[[noreturn, gnu::noinline]] void ThrowLoop(const FlowNode* node) {
    throw NodeFault("a loop: the flow entered more than " + std::to_string(Flow::kMaxSteps) + " nodes or went " +
                        std::to_string(Flow::kMaxStackBytes >> 10) + " KB deep",
                    node != nullptr ? node->Origin() : std::string());
}

} // namespace

// A value pull entering node: counted, so that a pull wired back into itself
// faults; a fault leaving it is located there.
template <class Body>
void FlowNode::Entered(FlowNode* node, Body&& body) {
    // Without a node there is nothing to count or to locate a fault at, so the body runs bare.
    if (node == nullptr) return body();
    // Tested before counting, so a limit of 2 allows three nested entries and faults on the
    // fourth. This throw leaves the count as it was.
    if (node->entered_ > kMaxReentry)
        throw NodeFault("a loop: entered again more than " + std::to_string(kMaxReentry) + " times in one value pull",
                        node->Origin());
    ++node->entered_;
    try {
        body();
    } catch (const NodeFault& fault) {
        // Undone on the way out of a fault too; a count left raised would make later pulls look
        // like loops.
        --node->entered_;
        // A fault that already has an origin keeps it, so the innermost located node is the one
        // reported.
        if (!fault.origin().empty()) throw;
        throw NodeFault(fault.what(), node->Origin());
    } catch (const std::exception& fault) {
        --node->entered_;
        throw NodeFault(fault.what(), node->Origin());
    }
    --node->entered_;
}

void ValueInputPort::Pull(void* out) const {
    if (source != nullptr) {
        FlowNode::Entered(source->node, [&] {
            if (source->type == type) {
                source->get(out);
                return;
            }
            // The output writes a value of its own type, so it needs a temporary of that type
            // before conversion; writing into out directly would put the wrong type there.
            std::shared_ptr<void> pulled = source->type->createShared();
            source->get(pulled.get());
            ConvertPortValue(*source->type, pulled.get(), *type, out);
        });
        return;
    }
    // Assigned without conversion, so the constant must already hold this port's type. With
    // neither source nor constant, out keeps what the caller put there.
    if (constant != nullptr) type->assign(out, constant.get());
}

void FlowOutputPort::Enter(const Target& target, Flow& flow) {
    if (flow.Loops()) [[unlikely]]
        ThrowLoop(target.node);
    flow.current = target.node;
    // Must stay the last action: any work after it would cost the tail call and deepen the stack
    // with each node.
    target.call(target.self, flow);
}

void FlowOutputPort::Connect(const FlowInputPort& input) {
    const Target target{input.call, input.self, input.node};
    // The first target is stored inline and later ones go to the vector; a null call marks an
    // output with no connection.
    if (first.call == nullptr) first = target;
    else more.push_back(target);
}

void ValueInputPort::PullRequired(void* out) const {
    if (source == nullptr && constant == nullptr)
        throw NodeFault("required input \"" + name + "\" of " + node->Title() + " is not assigned");
    Pull(out);
    // A connected source can still deliver none, so the value is checked again after the pull, in
    // this port's own type.
    if (IsNoneValue(*type, out)) throw NodeFault("required input \"" + name + "\" of " + node->Title() + " is none");
}

} // namespace engine
