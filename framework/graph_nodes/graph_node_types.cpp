/*
 * Registers the framework's graph vocabulary with the engine under the names content uses.
 * RegisterGraphNodeTypes is the single entry and runs one helper per subject, some of them defined
 * in other sources. Creatable nodes and tasks go to NodeClassRegistry, shared bases and graph
 * owners to the plain type registration, and value types that parameters bind by name to
 * GraphVariableTable. Last come the port conversions, which let an output with an object handle
 * feed an input that takes an interface. The code keeps no state of its own; its whole effect is
 * in the engine's tables.
 */
#include "framework/graph_nodes/graph_node_types.h"

#include "engine/core/objects/interface_ref.h"
#include "engine/core/types/type_registry.h"
#include "engine/graph/graph_variable_table.h"
#include "engine/graph/node_class_registry.h"
#include "engine/graph/port_conversion.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/blackboards/core/variable_blackboard_owner.h"
#include "framework/foundation/events/event_delegation_container.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/graph_nodes/actions/action_nodes.h"
#include "framework/graph_nodes/actors/actor_nodes.h"
#include "framework/graph_nodes/base/in_out_flow_node.h"
#include "framework/graph_nodes/delegations/delegation_nodes.h"
#include "framework/graph_nodes/flow/switch_object.h"
#include "framework/graph_nodes/levels/blackboard_data_nodes.h"
#include "framework/graph_nodes/levels/level_nodes.h"
#include "framework/graph_nodes/levels/scene_nodes.h"
#include "framework/graph_nodes/lists/list_node_types.h"
#include "framework/graph_nodes/owners/flow_controller_states.h"
#include "framework/graph_nodes/owners/flow_script_controller_vbo_list.h"
#include "framework/graph_nodes/owners/game_mode_graph_owner.h"
#include "framework/graph_nodes/signals/event_signal_nodes.h"
#include "framework/graph_nodes/signals/event_signal_tasks.h"
#include "framework/graph_nodes/triggers/trigger_nodes.h"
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
    // The conversion is filed under the exact pair of handle type and interface type, so every
    // further pairing needs its own call. The lambda captures nothing and works on untyped
    // pointers: source must point to a Ref<From> and target to an already constructed
    // InterfaceRef<To>, because the result is assigned and the casts check nothing.
    engine::RegisterPortConversion(engine::TypeOf<engine::Ref<From>>(), engine::TypeOf<engine::InterfaceRef<To>>(),
                                   [](const void* source, void* target) {
                                       // A null handle and an object that lacks the interface end
                                       // alike. dynamic_cast turns both into a null pointer, so
                                       // the target receives an InterfaceRef built from null and
                                       // no error is raised here; whoever reads the input has to
                                       // expect that.
                                       From* object = static_cast<const engine::Ref<From>*>(source)->get();
                                       *static_cast<engine::InterfaceRef<To>*>(target) =
                                           engine::InterfaceRef<To>(dynamic_cast<To*>(object));
                                   });
}

// These classes get a type entry here but no node class entry. Moving one to NodeClassRegistry
// would also make it a class that graph files can ask for by this plain name.
void RegisterCores() {
    engine::RegisterType<InOutFlowNode>("InOutFlowNode");
    engine::RegisterType<GetIVariableValue>("GetIVariableValue");
    engine::RegisterType<SetIVariableValue>("SetIVariableValue");
    engine::RegisterType<SetIVariableValueExact>("SetIVariableValueExact");
    engine::RegisterType<GetVariableFromActor>("GetVariableFromActor");
    engine::RegisterType<CastVariable>("CastVariable");
    engine::RegisterType<OnIVariableChanged>("OnIVariableChanged");
    engine::RegisterType<GetCustomVariable>("GetCustomVariable");
    engine::RegisterType<SetCustomVariable>("SetCustomVariable");
    engine::RegisterType<TypedListenerCore>("TypedListenerCore");
}

// The strings are what a graph file writes as "class", so they are part of the content format.
// Renaming a C++ class is harmless as long as its string stays; changing the string breaks the
// graphs that use it.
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
    // Tasks go through the same registry as nodes, so their names must not collide with node names
    // either.
    NodeClassRegistry::Register<RaiseEventSignalAction>("RaiseEventSignalAction");
    NodeClassRegistry::Register<EventSignalCondition>("EventSignalCondition");
}

void RegisterLevelNodes() {
    using engine::NodeClassRegistry;
    // Registered as a type only, unlike the classes after it, which get node class entries.
    engine::RegisterType<SceneOperationNode>("SceneOperationNode");
    NodeClassRegistry::Register<GetLevelNode>("GetLevelNode");
    NodeClassRegistry::Register<IncreaseLevelNode>("IncreaseLevelNode");
    NodeClassRegistry::Register<DecreaseLevelNode>("DecreaseLevelNode");
    NodeClassRegistry::Register<DetectAttemptNode>("DetectAttemptNode");
    NodeClassRegistry::Register<LoadSceneAdditiveNode>("LoadSceneAdditiveNode");
    NodeClassRegistry::Register<UnloadSceneAdditiveNode>("UnloadSceneAdditiveNode");
    NodeClassRegistry::Register<WaitForCondition>("WaitForCondition");
    NodeClassRegistry::Register<ReadGlobalBlackboardDataNode>("ReadGlobalBlackboardDataNode");
    NodeClassRegistry::Register<WriteGlobalBlackboardDataNode>("WriteGlobalBlackboardDataNode");
}

void RegisterDelegationNodes() {
    using engine::NodeClassRegistry;
    // The constructors of these two bases are protected and take the flag that selects the event,
    // so they cannot be created by themselves. They are registered because the concrete listeners
    // and conditions name them as Base in Describe, and the "_eventDelegation" field is described
    // there, not in the derived classes.
    engine::RegisterType<DelegationListenerNode>("DelegationListenerNode");
    engine::RegisterType<DelegationCondition>("DelegationCondition");
    NodeClassRegistry::Register<StartDelegationNode>("StartDelegationNode");
    NodeClassRegistry::Register<CancelDelegationNode>("CancelDelegationNode");
    // Completed and Cancelled are separate classes with default constructors that pass true or
    // false to the base. The class name in the graph therefore fixes the event, and no field has
    // to be set for it.
    NodeClassRegistry::Register<DelegationCompletedListenerNode>("DelegationCompletedListenerNode");
    NodeClassRegistry::Register<DelegationCancelledListenerNode>("DelegationCancelledListenerNode");
    NodeClassRegistry::Register<EventDelegatorNode>("EventDelegatorNode");
    NodeClassRegistry::Register<StartEventDelegationAction>("StartEventDelegationAction");
    NodeClassRegistry::Register<EventDelegationCompleteCondition>("EventDelegationCompleteCondition");
    NodeClassRegistry::Register<EventDelegationCancelledCondition>("EventDelegationCancelledCondition");
}

void RegisterActionNodes() {
    using engine::NodeClassRegistry;
    NodeClassRegistry::Register<InvokeActionKeyNode>("InvokeActionKeyNode");
    NodeClassRegistry::Register<InvokeActionOnSceneObject>("InvokeActionOnSceneObject");
    NodeClassRegistry::Register<InvokeActionOnSceneObjectList>("InvokeActionOnSceneObjectList");
    NodeClassRegistry::Register<InvokeActionOnListSceneObject>("InvokeActionOnListSceneObject");
    NodeClassRegistry::Register<DebugLogNode>("DebugLogNode");
    NodeClassRegistry::Register<ToggleVibration>("ToggleVibration");
    NodeClassRegistry::Register<InjectCameraAsOverlay>("InjectCameraAsOverlay");
}

void RegisterActorAndTriggerNodes() {
    using engine::NodeClassRegistry;
    NodeClassRegistry::Register<ActorGroupActorCount>("ActorGroupActorCount");
    NodeClassRegistry::Register<ActorGroupOnRemoveActor>("ActorGroupOnRemoveActor");
    NodeClassRegistry::Register<GetActor>("GetActor");
    NodeClassRegistry::Register<DetectActor>("DetectActor");
    NodeClassRegistry::Register<StartIActorState>("StartIActorState");
    NodeClassRegistry::Register<StopIActorState>("StopIActorState");
    NodeClassRegistry::Register<CompareColliderTagNode>("CompareColliderTagNode");
    // Type entries only, in contrast to the four list events and the two single detector events
    // that follow as creatable nodes.
    engine::RegisterType<TriggerDetectorNode>("TriggerDetectorNode");
    engine::RegisterType<TriggerDetectorListNode>("TriggerDetectorListNode");
    NodeClassRegistry::Register<TriggerDetectorEnter>("TriggerDetectorEnter");
    NodeClassRegistry::Register<TriggerDetectorExit>("TriggerDetectorExit");
    NodeClassRegistry::Register<TriggerDetectorListFirstEnter>("TriggerDetectorListFirstEnter");
    NodeClassRegistry::Register<TriggerDetectorListLastExit>("TriggerDetectorListLastExit");
    NodeClassRegistry::Register<TriggerDetectorListUniqueEnter>("TriggerDetectorListUniqueEnter");
    NodeClassRegistry::Register<TriggerDetectorListUniqueExit>("TriggerDetectorListUniqueExit");
    // Scene components the listeners' parameters bind to by graph variable.
    engine::GraphVariableTable::Register<engine::Ref<ActorGroup>>();
    // The variable is registered for the handle, Ref<T>, and not for T itself, because a
    // parameter's value type has to be the same type as the variable's.
    engine::GraphVariableTable::Register<engine::Ref<TriggerDetector>>();
    engine::GraphVariableTable::Register<engine::Ref<TriggerDetectorList>>();
}

// Every value type a node's or task's parameter takes has a graph variable
// class, so content can bind the parameter by name ({"name": "<graph
// variable>"}): the event, delegation and panel assets, and the engine's
// objects the game's tasks take.
void RegisterParameterVariables() {
    using engine::GraphVariableTable;
    // The base container has an entry of its own beside the derived ones. Each entry covers one
    // handle type, so a parameter declared on the base handle is not served by the registrations
    // for derived handles.
    GraphVariableTable::Register<engine::Ref<BaseEventSignalContainer>>();
    GraphVariableTable::Register<engine::Ref<EventSignalContainer<>>>();
    GraphVariableTable::Register<engine::Ref<SceneObjectEventSignalContainer>>();
    GraphVariableTable::Register<engine::Ref<UIPanelEventSignalContainer>>();
    GraphVariableTable::Register<engine::Ref<PanelCommandSignalContainer>>();
    GraphVariableTable::Register<engine::Ref<PanelRequestSignalContainer>>();
    // This is the value type of DelegationParam, which the delegation nodes and tasks share, so
    // this one entry lets all of their "_eventDelegation" parameters be bound by name.
    GraphVariableTable::Register<engine::Ref<EventDelegationContainer<>>>();
    GraphVariableTable::Register<engine::Ref<engine::SceneObject>>();
    GraphVariableTable::Register<engine::Ref<engine::Button>>();
    GraphVariableTable::Register<engine::Ref<engine::TextLabel>>();
}

// Unlike the delegation group, this one registers no base type beside its nodes.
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

// A class missing from these helpers gets no entry from here, even if it compiles and links, so a
// new node needs a line in the helper for its subject. A new parameter value type also needs one
// in RegisterParameterVariables, and a new handle-to-interface link a FeedsInterface call below.
void RegisterGraphNodeTypes() {
    RegisterCores();
    RegisterSignalNodes();
    RegisterLookupNodes();
    RegisterLevelNodes();
    RegisterDelegationNodes();
    RegisterActionNodes();
    RegisterActorAndTriggerNodes();
    RegisterVariableNodeFamilies();
    RegisterSwitchObjects();
    RegisterListNodes();
    RegisterParameterVariables();
    // These own or drive graphs and are not nodes inside them, so they get type entries without a
    // node class.
    engine::RegisterType<GameModeGraphOwner>("GameModeGraphOwner");
    engine::RegisterType<FlowControllerState>("FlowControllerState");
    engine::RegisterType<ActivationFlowScriptControllerState>("ActivationFlowScriptControllerState");
    engine::RegisterType<FlowScriptControllerVBOList>("FlowScriptControllerVBOList");
    FeedsInterface<Actor, IActor>();
    // For a plain component the interface is known only at run time: a component that is an actor
    // passes through, while one that is not arrives as null. With Actor as the source, the handle
    // type already says what the object is.
    FeedsInterface<engine::Component, IActor>();
    FeedsInterface<engine::Component, IActorState>();
    FeedsInterface<Actor, IVariableBlackboardOwner>();
}

} // namespace kestrun
