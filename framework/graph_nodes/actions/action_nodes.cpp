/*
 * Carries out graph nodes that invoke action keys, write to the log, switch haptics and read an
 * overlay camera. RegisterPorts must run before In, because it fills the port members that In
 * reads. A flow enters through In, which pulls its inputs at that moment, does its work and,
 * except in the camera node, calls the flow output. The three nodes that work on scene objects
 * share InvokeOn, so they treat empty objects and repeated key pulls alike. Nothing is kept
 * between runs but the ports themselves.
 */
#include "framework/graph_nodes/actions/action_nodes.h"

#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/core/scene/scene_object.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_owner.h"
#include "engine/graph/node_fault.h"
#include "engine/haptics/haptics.h"
#include "engine/render/camera.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/foundation/events/action_key.h"
#include "framework/variables/collections/collection_key_classes.h"

namespace kestrun {

namespace {

using Invokable = IActionKeyInvokable<>;
using SceneObjectList = ListOf<SceneObjectRef>;

ActionKey<>* PullKey(const engine::ValueInputPort* port) {
    engine::Ref<ActionKey<>> key;
    port->Pull(&key);
    return key.get();
}

// Every invokable component of object, in component order, each with the
// key pulled anew.
void InvokeOn(const engine::SceneObject* object, const engine::ValueInputPort* key) {
    // An empty object is passed over before the key is pulled, so an empty entry in a list does
    // not stop the entries after it.
    if (object == nullptr) return;
    // The receivers are gathered before the first Invoke, so a component that an action adds to
    // the object is not reached in this pass. With three receivers the key port is pulled three
    // times; with none it is not pulled at all.
    std::vector<Invokable*> receivers;
    object->GetComponents(receivers);
    for (Invokable* receiver : receivers) receiver->Invoke(PullKey(key));
}

// The key port type shared by the four invoking nodes, so that they accept the same connections.
const engine::TypeInfo& KeyPort() { return engine::TypeOf<engine::Ref<ActionKey<>>>(); }

} // namespace

// The base call comes first, which puts "Out" and "In" ahead of this node's own ports.
void InvokeActionKeyNode::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    invokable_ = AddValueInputPort("IActionInvokable", engine::TypeOf<engine::InterfaceRef<Invokable>>());
    key_ = AddValueInputPort("Invoked Action", KeyPort());
}

void InvokeActionKeyNode::In(engine::Flow& flow) {
    engine::InterfaceRef<Invokable> invokable;
    invokable_->Pull(&invokable);
    // A missing invokable raises a fault before the key is pulled; the throw also skips out_, so
    // the nodes after this one do not run.
    if (invokable.get() == nullptr) throw engine::NodeFault("no invokable");
    invokable->Invoke(PullKey(key_));
    out_.Call(flow);
}

void InvokeActionOnSceneObject::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    key_ = AddValueInputPort("Action Key", KeyPort());
    object_ = AddValueInputPort("Scene Object", engine::TypeOf<engine::Ref<engine::SceneObject>>());
}

// The flow goes on even when the object has no invokable component: InvokeOn then loops over
// nothing and out_ is still called.
void InvokeActionOnSceneObject::In(engine::Flow& flow) {
    engine::Ref<engine::SceneObject> object;
    object_->PullRequired(&object);
    InvokeOn(object.get(), key_);
    out_.Call(flow);
}

void InvokeActionOnSceneObjectList::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    key_ = AddValueInputPort("Action Key", KeyPort());
    list_ = AddValueInputPort("SceneObject List", engine::TypeOf<SceneObjectList>());
}

// Objects are taken in list order and duplicates are kept. For a list of A, empty, A, the
// components of A run, the empty entry is passed over, and the components of A run again.
void InvokeActionOnSceneObjectList::In(engine::Flow& flow) {
    SceneObjectList list;
    list_->PullRequired(&list);
    // A copy: an action may change the list.
    const std::vector<SceneObjectRef> objects = *list;
    for (const SceneObjectRef& object : objects) InvokeOn(object.get(), key_);
    out_.Call(flow);
}

// Built on FlowNode directly, since its output is named "Out Invoked"; it therefore registers its
// own "In", here as the last port.
void InvokeActionOnListSceneObject::RegisterPorts() {
    outInvoked_ = AddFlowOutput("Out Invoked");
    blackboardKey_ = AddValueInputPort("Blackboard Key", engine::TypeOf<engine::Ref<BlackboardKey>>());
    action_ = AddValueInputPort("Action", KeyPort());
    listKey_ = AddValueInputPort("ListSceneObjectCVK", engine::TypeOf<engine::Ref<IListSceneObjectCVK>>());
    AddFlowInput<&InvokeActionOnListSceneObject::In>("In");
}

// Both keys are pulled before the registry is asked. The run then ends in one of three ways: an
// error for an unregistered blackboard, the invocations, or a notice for a list key the blackboard
// lacks. Each of them falls through to outInvoked_.
void InvokeActionOnListSceneObject::In(engine::Flow& flow) {
    engine::Ref<BlackboardKey> blackboardKey;
    blackboardKey_->PullRequired(&blackboardKey);
    engine::Ref<IListSceneObjectCVK> listKey;
    listKey_->PullRequired(&listKey);
    // Contains is asked first, so Get is called only for a registered key; null stands for an
    // unregistered one and selects the error branch below.
    IVariableBlackboard* blackboard =
        GlobalBlackboardKeeper::Contains(blackboardKey.get()) ? GlobalBlackboardKeeper::Get(blackboardKey.get()) : nullptr;
    if (blackboard == nullptr) {
        // The content names a board nobody registered: that is where to look, not the list key.
        engine::Debug::LogError("InvokeActionOnListSceneObject: no global blackboard is registered under " +
                                    blackboardKey->ToString() + "; nothing is invoked",
                                graph() != nullptr ? graph()->owner() : nullptr);
    } else if (blackboard->HasKey(*listKey, true)) {
        // A key that is present may still give no variable, or a variable whose list is null.
        // Either case invokes nothing and logs nothing.
        if (auto variable = blackboard->Get(*listKey, false); variable != nullptr && variable->Value() != nullptr) {
            // Copied for the same reason as in the list node: an action may change the variable's
            // list while the loop is running.
            const std::vector<SceneObjectRef> objects = *variable->Value();
            for (const SceneObjectRef& object : objects) InvokeOn(object.get(), action_);
        }
    } else {
        engine::Debug::Log(listKey->ToString() + " didn't exist in blackboard at scheduled flow");
    }
    // Called whether or not anything was invoked, so a graph cannot tell from this output that an
    // action ran.
    outInvoked_.Call(flow);
}

void DebugLogNode::RegisterPorts() {
    text_ = AddValueInput<std::string>("Log Text");
    out_ = AddFlowOutput("Out");
    AddFlowInput<&DebugLogNode::In>("In");
}

// The text is read on each run, so a connected input is logged with its value at that moment.
void DebugLogNode::In(engine::Flow& flow) {
    engine::Debug::Log(text_.Value());
    out_.Call(flow);
}

void ToggleVibration::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    active_ = AddValueInput<bool>("Is Active");
}

// Passes the input on as it is and does not invert a current state: two runs with true both call
// SetActive(true).
void ToggleVibration::In(engine::Flow& flow) {
    engine::Haptics::SetActive(active_.Value());
    out_.Call(flow);
}

void InjectCameraAsOverlay::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    camera_ = AddValueInputPort("Overlay Camera", engine::TypeOf<engine::Ref<engine::Camera>>());
}

// What injecting does is left open: overlay cameras go on a base camera's
// stack through their owners (as the drawing darkening's does), so the node
// reads its camera and ends the flow.
void InjectCameraAsOverlay::In(engine::Flow&) {
    engine::Ref<engine::Camera> overlay;
    camera_->Pull(&overlay);
    (void)engine::Camera::main();
}

} // namespace kestrun
