#pragma once
// Registers the list nodes for their element types ("Int32", "Single",
// "Vector3", "SceneObject", ..., and "Object" for lists of a reference
// element type: scene objects, transforms, colliders, components, actors):
// the value nodes GetIListCountNode, GetIListElement, AddIListElement,
// RemoveIListElement and the event nodes OnAddItemToList,
// OnRemoveItemFromList. Called by RegisterGraphNodeTypes().
//
//   RegisterListNodes();
//   engine::NodeClassRegistry::Find("AddIListElement", "Int32");   // found

namespace kestrun {

void RegisterListNodes();

} // namespace kestrun
