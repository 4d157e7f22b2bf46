/*
 * Registers the linked sub-state-machine state, the two states that push to the global blackboard,
 * the VBO applier state and the float and Vector3 contribution initializers with the engine's type
 * registry.
 */
#include "framework/actors/actor_state_tail_types.h"

#include "engine/core/type_registry.h"
#include "framework/actors/actor_vbo_applier_state.h"
#include "framework/actors/contribution_initializer_states.h"
#include "framework/actors/linked_sub_state_machine_actor_state.h"
#include "framework/actors/push_main_states.h"

namespace kestrun {

void RegisterActorStateTailTypes() {
    using engine::RegisterType;
    RegisterType<LinkedSubStateMachineActorState>();
    RegisterType<PushMainToGlobalBlackboardState>();
    RegisterType<PushRelativeToGlobalBlackboardState>();
    RegisterType<ActorVBOApplierState>();
    // Each contribution kind has three registrations, kept parallel for float and Vector3: the
    // variable field for its key, the nested Setup and the initializer itself.
    RegisterType<VarField<FloatContributionHandlerCVK>>();
    RegisterType<VarField<Vector3ContributionHandlerCVK>>();
    RegisterType<FloatContributionHandlerInitializer::Setup>();
    RegisterType<Vector3ContributionHandlerInitializer::Setup>();
    RegisterType<FloatContributionHandlerInitializer>();
    RegisterType<Vector3ContributionHandlerInitializer>();
}

} // namespace kestrun
