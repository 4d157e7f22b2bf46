#pragma once
// Flows from the changes of a framework callbacked list, on request:
//
//   OnAddItemToList       "IList", "Register", "Unregister", "Out Register",
//   OnRemoveItemFromList  "Out Unregister", "Out Invoked", then "Item" (the
//                         element of the last event, stored)
//
// "Register" subscribes to the list's added (or removed) event; every
// event stores the element and starts a flow at "Out Invoked". A stop of
// the graph suspends a requested subscription and the next start restores
// it. The node remembers the list it subscribed to and unsubscribes from
// that one (also when it is destroyed), so a list the input no longer
// yields keeps no callback into the node. A clear fires neither node.
//
// One class for every element type, made with the type's ListForm.

#include <memory>
#include <string>

#include "engine/core/types/type_builder.h"
#include "engine/graph/flow_node.h"
#include "framework/graph_nodes/lists/list_form.h"

namespace kestrun {

class ListEventNode : public engine::EventNode {
public:
    ListEventNode(const ListForm& form, bool added);
    ~ListEventNode() override;

    std::string Title() const override { return added_ ? "IList - On Add Element" : "IList - On Remove Element"; }
    void OnGraphStarted() override;
    void OnGraphStopped() override;
    void RegisterPorts() override;

    void Register(engine::Flow& flow);
    void Unregister(engine::Flow& flow);
    bool IsRegistered() const { return isRegistered_; }

    // The list's event handler, one per element type (list_node_types.cpp).
    template <class T>
    void Received(T item);
    // The same for the any-object member: the element as an object.
    template <class T>
    void ReceivedObject(T item);

    static void Describe(engine::TypeBuilder<ListEventNode>& t) { t.Base<engine::EventNode>(); }

private:
    void HandleRegister();
    void HandleUnregister();
    void Invoked();

    const ListForm& form_;
    const bool added_;
    const engine::ValueInputPort* list_ = nullptr;
    engine::FlowOutput outRegister_, outUnregister_, outInvoked_;
    std::shared_ptr<void> item_;
    std::shared_ptr<void> subscribed_;
    bool isRegistered_ = false;
};

} // namespace kestrun
