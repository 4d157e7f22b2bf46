/*
 * Wires the ports of the four list nodes and runs their work through the ListForm each node holds,
 * so nothing here knows the element type. Each registration adds the shared list input first, then
 * the node's own ports. Every pull or flow call then goes through RequiredList() before the form
 * touches the list.
 */
#include "framework/graph_nodes/lists/list_nodes.h"

#include "engine/core/types/type_registry.h"
#include "engine/graph/node_fault.h"

namespace kestrun {

void IListNode::RegisterPorts() { list_ = AddValueInputPort("IList", form_.listPort()); }

// Pulls the input again on each call, so the list is the one the graph yields at that moment;
// callers may pass the result on without a null check.
std::shared_ptr<void> IListNode::RequiredList() const {
    std::shared_ptr<void> list = form_.pullList(*list_);
    if (list == nullptr) throw engine::NodeFault("no list");
    return list;
}

void GetIListCountNode::RegisterPorts() {
    IListNode::RegisterPorts();
    AddValueOutput<int>("Count", [this] { return form_.count(RequiredList().get()); });
}

void GetIListElement::RegisterPorts() {
    IListNode::RegisterPorts();
    index_ = AddValueInputPort("Index", engine::TypeOf<int>());
    AddValueOutputPort("Count", form_.element(), [this](void* out) {
        // A missing list throws before "Index" is pulled. The index is passed on unchecked, so the
        // range check is left to the form and the list.
        std::shared_ptr<void> list = RequiredList();
        int index = 0;
        index_->Pull(&index);
        form_.get(list.get(), index, out);
    });
}

void AddIListElement::RegisterPorts() {
    IListNode::RegisterPorts();
    element_ = AddValueInputPort("Element", form_.element());
    outAdded_ = AddFlowOutput("Out Added");
    AddFlowInput<&AddIListElement::Add>("Add");
}

void AddIListElement::Add(engine::Flow& flow) {
    std::shared_ptr<void> list = RequiredList();
    form_.addFrom(list.get(), *element_);
    outAdded_.Call(flow);
}

void RemoveIListElement::RegisterPorts() {
    IListNode::RegisterPorts();
    element_ = AddValueInputPort("Element", form_.element());
    outRemoved_ = AddFlowOutput("Out Removed");
    AddFlowInput<&RemoveIListElement::Remove>("Remove");
}

void RemoveIListElement::Remove(engine::Flow& flow) {
    std::shared_ptr<void> list = RequiredList();
    form_.removeFrom(list.get(), *element_);
    outRemoved_.Call(flow);
}

} // namespace kestrun
