/*
 * Makes the glue known to the engine by name and type in one call. Graph tasks and nodes go to
 * NodeClassRegistry, value types for graph variables to GraphVariableTable, and states, data
 * assets and their parts to the general type registry.
 */
#include "game/level_flow/glue/glue_types.h"

#include "engine/core/types/type_registry.h"
#include "engine/graph/graph_object.h"
#include "engine/graph/graph_variable_table.h"
#include "engine/graph/node_class_registry.h"
#include "game/level_flow/glue/application_glue.h"
#include "game/level_flow/glue/blackboard_equalizer_state.h"
#include "game/level_flow/glue/game_event_tasks.h"
#include "game/level_flow/glue/glue_states.h"
#include "game/level_flow/glue/singleton_mono.h"
#include "game/level_flow/glue/toggled_string_dictionary.h"
#include "game/level_flow/glue/value_tasks.h"

namespace game {

void RegisterGlueTypes() {
    using engine::NodeClassRegistry;
    using engine::RegisterType;
    // These strings are the names authored graphs give under "class", so changing one breaks the
    // graphs that use it, even if the C++ class keeps its name.
    NodeClassRegistry::Register<RaiseGameEvent>("RaiseGameEvent");
    NodeClassRegistry::Register<GraphGameEventConvertor>("GraphGameEventConvertor");
    NodeClassRegistry::Register<GameEventListenerNode>("GameEventListenerNode");
    NodeClassRegistry::Register<GetBlackboardVariable>("GetBlackboardVariable");
    NodeClassRegistry::Register<GetTime>("GetTime");
    NodeClassRegistry::Register<SetBoolValue>("SetBoolValue");
    NodeClassRegistry::Register<RequestRV>("RequestRV");
    // Graph variables that hold "any object" and game events, for the
    // tasks' parameters bound by name.
    engine::GraphVariableTable::Register<engine::GraphObject>();
    // RaiseGameEvent's GameEvent parameter has exactly this type, and its ObjectToSend has the one
    // above.
    engine::GraphVariableTable::Register<engine::Ref<velmor::GameEvent>>();

    RegisterType<SendEventSignalState>();
    RegisterType<OnEnterSetIntToInt>();
    RegisterType<TimeCountState>();
    RegisterType<BlackboardEqualizerState>();
    RegisterType<StateSAB>();
    RegisterType<WaitForBooleansDelegate>();
    RegisterType<SingletonMonoBase>();
    // The element type of the _stringSetups list in ToggledStringDictionary.
    RegisterType<StringSetup>();
    RegisterType<ToggledStringDictionary>();
}

} // namespace game
