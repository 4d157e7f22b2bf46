#pragma once
// A flow graph reads and changes a list of T through four nodes, all on
// the "IList" input (the framework's ICallbackedList<T>):
//
//   GetIListCountNode    "IList" -> "Count" (int, pulled)
//   GetIListElement      "IList", "Index" -> "Count" (the element; the
//                        stored graphs know it under that name)
//   AddIListElement      "IList", "Element", "Out Added", "Add"
//   RemoveIListElement   "IList", "Element", "Out Removed", "Remove"
//
//   {"id": "add", "class": "AddIListElement", "type": "Int32"}
//
// A missing list or an index out of range ends the flow (the list's own
// error is what is logged); a callbacked list's events run inside "Add" and
// "Remove", before their outputs. One class per node for every element
// type, made with the type's ListForm (list_node_types.cpp).

#include <string>

#include "engine/core/types/type_builder.h"
#include "engine/graph/flow_node.h"
#include "framework/graph_nodes/lists/list_form.h"

namespace kestrun {

class IListNode : public engine::FlowNode {
public:
    explicit IListNode(const ListForm& form) : form_(form) {}
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<IListNode>& t) { t.Base<engine::FlowNode>(); }

protected:
    // The list; NodeFault when the input yields none.
    std::shared_ptr<void> RequiredList() const;
    const ListForm& form_;
    const engine::ValueInputPort* list_ = nullptr;
};

class GetIListCountNode : public IListNode {
public:
    using IListNode::IListNode;
    std::string Title() const override { return "IList - Count"; }
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<GetIListCountNode>& t) { t.Base<IListNode>(); }
};

class GetIListElement : public IListNode {
public:
    using IListNode::IListNode;
    std::string Title() const override { return "IList - Get Element"; }
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<GetIListElement>& t) { t.Base<IListNode>(); }

private:
    const engine::ValueInputPort* index_ = nullptr;
};

class AddIListElement : public IListNode {
public:
    using IListNode::IListNode;
    std::string Title() const override { return "IList - Add Element"; }
    void RegisterPorts() override;
    void Add(engine::Flow& flow);
    static void Describe(engine::TypeBuilder<AddIListElement>& t) { t.Base<IListNode>(); }

private:
    const engine::ValueInputPort* element_ = nullptr;
    engine::FlowOutput outAdded_;
};

class RemoveIListElement : public IListNode {
public:
    using IListNode::IListNode;
    std::string Title() const override { return "IList - Remove Element"; }
    void RegisterPorts() override;
    void Remove(engine::Flow& flow);
    static void Describe(engine::TypeBuilder<RemoveIListElement>& t) { t.Base<IListNode>(); }

private:
    const engine::ValueInputPort* element_ = nullptr;
    engine::FlowOutput outRemoved_;
};

} // namespace kestrun
