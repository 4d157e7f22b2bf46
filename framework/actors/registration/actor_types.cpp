/*
 * Runs the registration of each area in a fixed order, from the scene toolbox up to the
 * application flow, so that one call covers the actor layer and what it stands on. It keeps no
 * guard of its own against a second run.
 */
#include "framework/actors/registration/actor_types.h"

#include "framework/actors/body/body_types.h"
#include "framework/actors/conditions/condition_dictionary_vbo.h"
#include "framework/actors/conditions/condition_keys.h"
#include "framework/actors/core/actor_core_types.h"
#include "framework/actors/flow/application_flow_types.h"
#include "framework/actors/movement/movement_types.h"
#include "framework/actors/ready_made/ready_made_machines.h"
#include "framework/actors/states/state_types.h"
#include "framework/blackboards/blackboard_types.h"
#include "framework/fields/field_types.h"
#include "framework/foundation/events/event_types.h"
#include "framework/foundation/pools/pool_types.h"
#include "framework/foundation/scene/toolbox_types.h"
#include "framework/foundation/services/foundation_service_types.h"
#include "framework/variables/variable_types.h"

namespace kestrun {

void RegisterActorTypes() {
    // The layers below first, so that this call alone makes every type an
    // actor's object may carry (a pooled template's being, its pools) clonable.
    RegisterToolboxTypes();
    RegisterEventTypes();
    RegisterPoolTypes();
    RegisterFoundationServiceTypes();
    RegisterVariableTypes();
    RegisterBlackboardTypes();
    RegisterFieldTypes();
    // The actor layer's own areas start here.
    RegisterMovementTypes();
    RegisterActorCoreTypes();
    RegisterConditionTypes();
    RegisterConditionDictionaryVBO();
    // This call also brings in RegisterActorStateTailTypes, which is why that function is not
    // listed here.
    RegisterStateTypes();
    // Follows the actor core because the code-wired machines derive from its
    // StateMachineComponent.
    RegisterReadyMadeMachineTypes();
    RegisterBodyTypes();
    RegisterApplicationFlowTypes();
}

} // namespace kestrun
