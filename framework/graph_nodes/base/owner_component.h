#pragma once
// The component a listener node falls back to when its parameter holds
// none: the one of that type on its graph owner's object. Graph files
// cannot name a scene component, so a graph that listens to its own
// object's detector (or list, or group) leaves the parameter unset.

#include "engine/core/scene/scene_object.h"
#include "engine/graph/flow_node.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_owner.h"

namespace kestrun {

template <class T>
T* OwnerComponent(const engine::FlowNode& node) {
    engine::Graph* graph = node.graph();
    engine::GraphOwner* owner = graph != nullptr ? graph->owner() : nullptr;
    return owner != nullptr ? owner->sceneObject()->GetComponent<T>() : nullptr;
}

} // namespace kestrun
