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

namespace kestrun {

void RegisterActorTypes() {
    RegisterBlackboardTypes();
    RegisterFieldTypes();
    RegisterMovementTypes();
    RegisterActorCoreTypes();
    RegisterConditionTypes();
    RegisterConditionDictionaryVBO();
    RegisterStateTypes();
    RegisterReadyMadeMachineTypes();
    RegisterBodyTypes();
    RegisterApplicationFlowTypes();
}

} // namespace kestrun
