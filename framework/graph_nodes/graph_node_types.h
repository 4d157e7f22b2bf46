#pragma once
// Registers the graph-node library: the node and task classes under the
// names graph files use, the graph owners and states, the owner key and
// its overrider, and the port conversions the nodes' inputs need (an actor
// handle feeding an "IActor" or blackboard-owner input). Called once by
// RegisterFrameworkTypes().
//
//   RegisterGraphNodeTypes();
//   engine::NodeClassRegistry::Find("EventSignalListenerNode");   // found

namespace kestrun {

void RegisterGraphNodeTypes();

} // namespace kestrun
