/*
 * Runs the registration functions of the engine and the framework libraries in one fixed sequence,
 * then sets up action keys and reset hooks. The engine comes first, as the layer the others build
 * on, and the graph nodes come last among the types, after the variables, blackboards and actors
 * their ports refer to.
 */
#include "framework/registration/framework_types.h"

#include "engine/registration/engine_types.h"
#include "framework/actors/registration/actor_types.h"
#include "framework/animation/animation_types.h"
#include "framework/effects/effects_types.h"
#include "framework/blackboards/blackboard_types.h"
#include "framework/detection/detection_types.h"
#include "framework/fields/field_types.h"
#include "framework/graph_nodes/graph_node_types.h"
#include "framework/foundation/events/action_key_listener.h"
#include "framework/foundation/editor/developer_tools.h"
#include "framework/foundation/events/event_types.h"
#include "framework/foundation/services/foundation_service_types.h"
#include "framework/foundation/pools/pool_types.h"
#include "framework/foundation/base/reset_hook.h"
#include "framework/foundation/scene/toolbox_types.h"
#include "framework/ui_panels/ui_panel_types.h"
#include "framework/variables/variable_types.h"

namespace kestrun {

void RegisterFrameworkTypes() {
    engine::RegisterEngineTypes();
    RegisterToolboxTypes();
    RegisterEventTypes();
    RegisterPoolTypes();
    RegisterFoundationServiceTypes();
    RegisterDeveloperToolTypes();
    RegisterVariableTypes();
    RegisterBlackboardTypes();
    RegisterFieldTypes();
    RegisterActorTypes();
    RegisterUIPanelTypes();
    RegisterDetectionTypes();
    RegisterAnimationLayerTypes();
    RegisterEffectsLayerTypes();
    RegisterGraphNodeTypes();
    UseValueFormForActionKeys();
    // The reset functions are template arguments, so each hook has its own instantiation and is
    // told apart by type rather than by a run-time value.
    AddResetHookOnce<&ResetEventState>();
    AddResetHookOnce<&ResetPoolState>();
}

} // namespace kestrun
