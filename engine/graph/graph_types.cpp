#include "engine/graph/graph_types.h"

#include <string>

#include "engine/content/resources.h"
#include "engine/core/type_registry.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/builtin_nodes.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_blackboard.h"
#include "engine/graph/graph_object.h"
#include "engine/graph/graph_owner.h"
#include "engine/graph/graph_variable_table.h"
#include "engine/graph/node_class_registry.h"
#include "engine/graph/send_graph_event_task.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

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
