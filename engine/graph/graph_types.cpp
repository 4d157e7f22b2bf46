#include "engine/graph/graph_types.h"

#include <string>

#include "engine/content/resources.h"
#include "engine/core/types/invokable.h"
#include "engine/core/types/type_registry.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/builtin_nodes.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_blackboard.h"
#include "engine/graph/graph_object.h"
#include "engine/graph/graph_owner.h"
#include "engine/graph/graph_variable_table.h"
#include "engine/graph/log_node.h"
#include "engine/graph/node_class_registry.h"
#include "engine/graph/send_graph_event_task.h"
#include "engine/graph/variable_nodes.h"
#include "engine/graph/wait_node.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
namespace {

// One get and one set class per value type a graph variable may hold.
template <class T>
void RegisterVariableNodes(std::string_view typeName) {
    NodeClassRegistry::Register<GetVariable<T>>("GetVariable", typeName);
    NodeClassRegistry::Register<SetVariable<T>>("SetVariable", typeName);
}

} // namespace

void RegisterGraphTypes() {
    RegisterType<GraphObject>("GraphObject");
    RegisterType<BlackboardParamBase>("BlackboardParamBase");
    RegisterType<FlowNode>("FlowNode");
    RegisterType<EventNode>("EventNode");
    RegisterType<FlowControlNode>("FlowControlNode");
    RegisterType<SignalEventNode>("SignalEventNode");
    RegisterType<GraphTask>("GraphTask");
    RegisterType<ActionTask>("ActionTask");
    RegisterType<ConditionTask>("ConditionTask");
    RegisterType<GraphAsset>("GraphAsset");
    RegisterType<GraphBlackboard>("GraphBlackboard");
    RegisterType<GraphOwner>("GraphOwner");

    NodeClassRegistry::Register<OnStartEvent>("OnStart");
    NodeClassRegistry::Register<OnUpdateEvent>("OnUpdate");
    NodeClassRegistry::Register<OnNamedEvent>("OnEvent");
    NodeClassRegistry::Register<BranchNode>("Branch");
    NodeClassRegistry::Register<SequenceNode>("Sequence");
    NodeClassRegistry::Register<SendGraphEventTask>("SendGraphEvent");
    NodeClassRegistry::Register<WaitNode>("Wait");
    NodeClassRegistry::Register<LogNode>("Log");
    RegisterType<VariableNode>("VariableNode");
    RegisterType<GetVariableNode>("GetVariableNode");
    RegisterType<SetVariableNode>("SetVariableNode");
    RegisterVariableNodes<bool>("Boolean");
    RegisterVariableNodes<int>("Int32");
    RegisterVariableNodes<float>("Single");
    RegisterVariableNodes<double>("Double");
    RegisterVariableNodes<std::string>("String");
    RegisterVariableNodes<Vector2>("Vector2");
    RegisterVariableNodes<Vector3>("Vector3");

    RegisterInvokable<GraphOwner>("StartGraph", &GraphOwner::StartGraph);
    RegisterInvokable<GraphOwner>("StopGraph", &GraphOwner::StopGraph, true);
    RegisterInvokable<GraphOwner>("PauseGraph", &GraphOwner::PauseGraph);
    RegisterInvokable<GraphOwner>("ResumeGraph", &GraphOwner::ResumeGraph);
    RegisterInvokable<GraphOwner>("SendEvent", &GraphOwner::SendEvent, Boxed{});

    GraphVariableTable::Register<bool>();
    GraphVariableTable::Register<int>();
    GraphVariableTable::Register<float>();
    GraphVariableTable::Register<double>();
    GraphVariableTable::Register<std::string>();
    GraphVariableTable::Register<Vector2>();
    GraphVariableTable::Register<Vector3>();

    Resources::RegisterFileReader(".graph.json", &GraphAsset::ReadFile);
}

} // namespace engine
