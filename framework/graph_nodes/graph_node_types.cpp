#include "framework/graph_nodes/graph_node_types.h"

#include "engine/core/interface_ref.h"
#include "engine/core/type_registry.h"
#include "engine/graph/node_class_registry.h"
#include "engine/graph/port_conversion.h"
#include "framework/actors/actor.h"
#include "framework/blackboards/variable_blackboard_owner.h"
#include "framework/graph_nodes/base/in_out_flow_node.h"
#include "framework/graph_nodes/owners/flow_controller_states.h"
#include "framework/graph_nodes/owners/flow_script_controller_vbo_list.h"
#include "framework/graph_nodes/owners/game_mode_graph_owner.h"
#include "framework/graph_nodes/signals/event_signal_nodes.h"
#include "framework/graph_nodes/signals/event_signal_tasks.h"
#include "framework/graph_nodes/variables/blackboard_lookup_nodes.h"
#include "framework/graph_nodes/variables/custom_variable_nodes.h"
#include "framework/graph_nodes/variables/node_families.h"
#include "framework/graph_nodes/variables/variable_change_listener.h"
#include "framework/graph_nodes/variables/variable_value_nodes.h"

namespace kestrun {

namespace {

// An output holding a handle of From feeds an input taking the interface To.
template <class From, class To>
void FeedsInterface() {
    engine::RegisterPortConversion(engine::TypeOf<engine::Ref<From>>(), engine::TypeOf<engine::InterfaceRef<To>>(),
                                   [](const void* source, void* target) {
                                       From* object = static_cast<const engine::Ref<From>*>(source)->get();
                                       *static_cast<engine::InterfaceRef<To>*>(target) =
                                           engine::InterfaceRef<To>(dynamic_cast<To*>(object));
                                   });
}

void RegisterCores() {
    engine::RegisterType<InOutFlowNode>("InOutFlowNode");
    engine::RegisterType<GetIVariableValueCore>("GetIVariableValueCore");
    engine::RegisterType<SetIVariableValueCore>("SetIVariableValueCore");
    engine::RegisterType<SetIVariableValueExactCore>("SetIVariableValueExactCore");
    engine::RegisterType<GetVariableFromActorCore>("GetVariableFromActorCore");
    engine::RegisterType<CastVariableCore>("CastVariableCore");
    engine::RegisterType<OnIVariableChangedCore>("OnIVariableChangedCore");
    engine::RegisterType<GetCustomVariableCore>("GetCustomVariableCore");
    engine::RegisterType<SetCustomVariableCore>("SetCustomVariableCore");
    engine::RegisterType<TypedListenerCore>("TypedListenerCore");
}

void RegisterSignalNodes() {
    using engine::NodeClassRegistry;
    NodeClassRegistry::Register<EventSignalListenerNode>("EventSignalListenerNode");
    NodeClassRegistry::Register<SceneObjectEventSignalListenerNode>("SceneObjectEventSignalListenerNode");
    NodeClassRegistry::Register<UIPanelEventSignalListenerNode>("UIPanelEventSignalListenerNode");
    NodeClassRegistry::Register<RaiseEventSignalNode>("RaiseEventSignalNode");
    NodeClassRegistry::Register<RaisePanelCommandSignalNode>("RaisePanelCommandSignalNode");
    NodeClassRegistry::Register<RaisePanelRequestSignalNode>("RaisePanelRequestSignalNode");
    NodeClassRegistry::Register<RaiseUIPanelEventSignalNode>("RaiseUIPanelEventSignalNode");
    NodeClassRegistry::Register<ClearEventSignalNode>("ClearEventSignalNode");
    NodeClassRegistry::Register<TestEventNode>("TestEventNode");
    NodeClassRegistry::Register<RaiseEventSignalAction>("RaiseEventSignalAction");
    NodeClassRegistry::Register<EventSignalCondition>("EventSignalCondition");
}

void RegisterLookupNodes() {
    using engine::NodeClassRegistry;
    NodeClassRegistry::Register<GetGlobalBlackboard>("GetGlobalBlackboard");
    NodeClassRegistry::Register<GetGlobalVariableBlackboard>("GetGlobalVariableBlackboard");
    NodeClassRegistry::Register<GetVariableBlackboard>("GetVariableBlackboard");
    NodeClassRegistry::Register<GetVariableBlackboardFromActor>("GetVariableBlackboardFromActor");
    NodeClassRegistry::Register<GetIVariableOwnerByComponent>("GetIVariableOwnerByComponent");
    NodeClassRegistry::Register<GetIVariableOwnerBySceneObject>("GetIVariableOwnerBySceneObject");
}

} // namespace

void RegisterGraphNodeTypes() {
    RegisterCores();
    RegisterSignalNodes();
    RegisterLookupNodes();
    RegisterVariableNodeFamilies();
    engine::RegisterType<GameModeGraphOwner>("GameModeGraphOwner");
    engine::RegisterType<FlowControllerState>("FlowControllerState");
    engine::RegisterType<ActivationFlowScriptControllerState>("ActivationFlowScriptControllerState");
    engine::RegisterType<FlowScriptControllerVBOList>("FlowScriptControllerVBOList");
    FeedsInterface<Actor, IActor>();
    FeedsInterface<engine::Component, IActor>();
    FeedsInterface<Actor, IVariableBlackboardOwner>();
}

} // namespace kestrun
