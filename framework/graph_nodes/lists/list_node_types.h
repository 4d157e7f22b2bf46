#pragma once
// Registers the list nodes for their element types ("Int32", "Single",
// "Vector3", "SceneObject", ...): the value nodes GetIListCountNode,
// GetIListElement, AddIListElement, RemoveIListElement and the event nodes
// OnAddItemToList, OnRemoveItemFromList. Called by RegisterGraphNodeTypes().
//
//   RegisterListNodes();
//   engine::NodeClassRegistry::Find("AddIListElement", "Int32");   // found

namespace kestrun {

void RegisterListNodes();

} // namespace kestrun
