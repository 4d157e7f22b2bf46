#include "framework/registration/framework_types.h"

#include "engine/animation/animation_types.h"
#include "engine/core/core_types.h"
#include "framework/blackboards/blackboard_types.h"
#include "framework/fields/field_types.h"
#include "framework/foundation/action_key_listener.h"
#include "framework/foundation/developer_tools.h"
#include "framework/foundation/event_types.h"
#include "framework/foundation/foundation_service_types.h"
#include "framework/foundation/pool_types.h"
#include "framework/foundation/reset_hook.h"
#include "framework/foundation/toolbox_types.h"
#include "framework/variables/variable_types.h"

namespace kestrun {

void RegisterFrameworkTypes() {
    engine::RegisterCoreTypes();
    engine::RegisterAnimationTypes();
    // Render, UI, audio and physics come with the toolbox.
    RegisterToolboxTypes();
    RegisterEventTypes();
    RegisterPoolTypes();
    RegisterFoundationServiceTypes();
    RegisterDeveloperToolTypes();
    RegisterVariableTypes();
    RegisterBlackboardTypes();
    RegisterFieldTypes();
    UseValueFormForActionKeys();
    AddResetHookOnce<&ResetEventState>();
    AddResetHookOnce<&ResetPoolState>();
}

} // namespace kestrun
